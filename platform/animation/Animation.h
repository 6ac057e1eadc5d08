#pragma once

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/ClipPlayback.h"
#include "platform/core/Behaviour.h"

namespace platform {

/// The simple clip player: plays one clip on its object when asked (a one-shot shake or pop
/// of a screen element, for instance), with the clip's keyed values and events. Evaluated
/// with the animators, after Update.
class Animation final : public Behaviour {
public:
    Animation() = default;
    explicit Animation(std::shared_ptr<const AnimationClip> clip_) : clip(std::move(clip_)) {}

    /// Plays the clip from its start (again, if it is playing). Nothing without a clip.
    void Play();
    /// Stops where it is; the object keeps the values of the last frame played.
    void Stop() { playing_ = false; }
    /// From Play until Stop or, for a clip that does not loop, until its end.
    bool isPlaying() const { return playing_; }
    /// Seconds into the current play.
    float time() const { return static_cast<float>(playback_.time()); }

    std::shared_ptr<const AnimationClip> clip;

    /// One frame of the clip; the animation system calls it. [Units: s]
    void Evaluate(float dt);

    // See Behaviour::OnEnable
    void OnEnable() override;
    // See Behaviour::OnDisable
    void OnDisable() override;

private:
    ClipPlayback playback_;
    bool playing_ = false;
};

}  // namespace platform
