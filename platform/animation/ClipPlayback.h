#pragma once

#include "platform/animation/AnimationClip.h"

namespace platform {

class GameObject;

/// Time through one clip: advances it, raises the events passed on the way (each once per
/// pass, those at the start included) on the object's receivers, and samples the keyed values.
/// Shared by the animator's states and the simple clip player.
class ClipPlayback {
public:
    /// Back to the start; the next Advance raises the events at time 0.
    void Restart() {
        time_ = 0.0;
        started_ = false;
    }
    /// Seconds played since the start; keeps growing past the end of the clip.
    double time() const { return time_; }
    /// Time in clip lengths (1 = one pass).
    float normalizedTime(const AnimationClip& clip) const;
    /// A clip that does not loop has reached its end.
    bool finished(const AnimationClip& clip) const { return !clip.loop() && time_ >= clip.length(); }

    /// Advances by `dt` seconds, raising events on `object`'s receivers, then samples the clip
    /// onto its transform.
    void Advance(const AnimationClip& clip, float dt, GameObject& object);

private:
    void RaiseEvents(const AnimationClip& clip, double from, double to, GameObject& object) const;

    double time_ = 0.0;
    bool started_ = false;
};

}  // namespace platform
