#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"

namespace platform {

/// One state of an animator controller: the clip it plays and the root motion it makes.
struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    /// Playback rate of the clip. [Limit: >= 0]
    float speed = 1.f;
    /// Speed at which the state moves the root along the object's forward axis. [Units: m/s]
    float rootSpeed = 0.f;
    /// When set, a float parameter that multiplies rootSpeed every frame (a locomotion
    /// blend value, for instance); -1 for none.
    int rootSpeedParameter = -1;
};

}  // namespace platform
