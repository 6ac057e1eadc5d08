#pragma once

namespace game {

/// The switches of the saved record.
struct SetData {
    /// Sounds and music on.
    bool soundOn = true;
    /// Vibration on.
    bool vibrationOn = true;
};

}  // namespace game
