#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
}

namespace game {

/// The persistent one-shot sound player of clicks and effects. It keeps its object across
/// scene loads and registers in GameSet at creation.
class AudioManager final : public platform::Behaviour {
public:
    /// The source that plays the one-shots.
    platform::Ref<platform::AudioSource> source;

    /// Plays `clip` once while sound is on; the button clips also vibrate.
    void PlayAudio(const std::shared_ptr<platform::AudioClip>& clip);

    void VisitRefs(platform::RefVisitor& visitor) override;
    void Awake() override;
};

}  // namespace game
