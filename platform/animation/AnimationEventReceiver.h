#pragma once

#include <string>

namespace platform {

/// Implemented by components that handle animation events: when a clip played on their object
/// reaches an event, each such component of the object gets the event's handler name.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(const std::string& functionName) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace platform
