#pragma once

#include <memory>

namespace platform {
class AudioClip;
}

namespace game {

class Matter;

/// The screens' way to the one-shot sound player: a clip of the game data played through
/// the audio manager (silent while sound is off; clicks and closes also vibrate).
class ScreenAudio {
public:
    /// The game data's clip field, for instance &Matter::BtnAudio.
    using ClipField = std::shared_ptr<platform::AudioClip> Matter::*;

    static void Play(ClipField clip);
};

}  // namespace game
