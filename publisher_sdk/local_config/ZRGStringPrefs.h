#pragma once

namespace zrg {

/// Texts of the SDK's own preference entries.
class ZRGStringPrefs {
public:
    /// Put before every key the SDK utilities store, so their entries never meet the game's.
    static constexpr const char* PrefsPrefix = "Zanro_";
};

}  // namespace zrg
