#pragma once

#include <string_view>

namespace zrg {

/// The bridge's logger on the engine logger: debug and warning lines only while
/// StaticOtherConfig::IsLogEnable is set, errors always. Callable from any thread.
class ZRGDebugger {
public:
    /// An information line, when logging is on.
    static void LogDebug(std::string_view content);
    /// A warning line, when logging is on.
    static void LogWarning(std::string_view content);
    /// An error line whatever the switch: the prefix "[ZRGSDK]" followed directly by `content`.
    static void LogError(std::string_view content);
    /// The engine logger's own switch, which silences or restores all engine output.
    static void SetEngineLogger(bool logEnable);
};

}  // namespace zrg
