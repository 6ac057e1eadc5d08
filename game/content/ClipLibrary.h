#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace game {

/// The game's sounds, synthesised in code and named by the keys the game data uses
/// ("click", "hit1", "music", ...).
class ClipLibrary {
public:
    static constexpr int kSampleRate = 22050;
    /// A new clip of the key; nullptr for a key that names no sound.
    static std::shared_ptr<platform::AudioClip> Make(std::string_view key);
};

}  // namespace game
