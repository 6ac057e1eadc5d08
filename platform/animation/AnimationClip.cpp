/*
 * Builds a clip's event list and writes its keyed values onto a transform. Insertion keeps the
 * events in time order, so playback can walk the list front to back and raise them in sequence.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/base/Assert.h"
#include "platform/core/Transform.h"

namespace platform {

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(length), loop_(loop) {
    PLATFORM_ASSERT(length >= 0.f, "AnimationClip '" + name_ + "': length must be >= 0");
}

void AnimationClip::AddEvent(float time, std::string functionName) {
    PLATFORM_ASSERT(time >= 0.f && time <= length_, "AnimationClip '" + name_ + "': event '" + functionName +
                                                        "' at " + std::to_string(time) +
                                                        " s lies outside the clip");
    // The search lands behind events of equal time, so those fire in the order they were added:
    // with events at 0.2 and 0.5, another at 0.2 goes to index 1.
    auto it = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const Event& e) { return t < e.time; });
    events_.insert(it, {time, std::move(functionName)});
}

void AnimationClip::Sample(Transform& transform, float time) const {
    // A curve without keys is skipped because Evaluate asserts on one; the transform then keeps
    // its own value.
    if (!localPosition.empty()) transform.SetLocalPosition(localPosition.Evaluate(time));
    if (!localScale.empty()) transform.SetLocalScale(localScale.Evaluate(time));
}

}  // namespace platform
