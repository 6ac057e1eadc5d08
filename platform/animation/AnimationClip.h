#pragma once

#include <string>
#include <vector>

#include "platform/animation/Vector3Curve.h"

namespace platform {

class Transform;

/// A stretch of animation time: its length, whether it loops, the events it raises at set
/// times, and optional keyed local position and scale of the animated object. Clips are built
/// in code and shared (std::shared_ptr<const AnimationClip>) by the animators that play them.
class AnimationClip {
public:
    struct Event {
        /// Seconds from the start of the clip. [Limit: 0 <= time <= length]
        float time;
        /// The handler called on the object's AnimationEventReceiver components.
        std::string functionName;
    };

    /// [Units: s] [Limit: length >= 0]
    explicit AnimationClip(std::string name, float length = 1.f, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }

    /// Events stay sorted by time. Throws std::invalid_argument for a time outside the clip.
    void AddEvent(float time, std::string functionName);
    const std::vector<Event>& events() const { return events_; }

    Vector3Curve localPosition;
    Vector3Curve localScale;

    /// Puts the keyed values at `time` (seconds into the clip) on the transform.
    void Sample(Transform& transform, float time) const;

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<Event> events_;
};

}  // namespace platform
