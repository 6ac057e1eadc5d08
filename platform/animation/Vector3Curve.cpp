/*
 * Keeps keys sorted with distinct times, so Evaluate can find the surrounding pair by binary
 * search and divide by a time gap that is not zero.
 */
#include "platform/animation/Vector3Curve.h"

#include <algorithm>

#include "platform/base/Assert.h"

namespace platform {

void Vector3Curve::AddKey(float time, const Vector3& value) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->value = value;
    else
        keys_.insert(it, {time, value});
}

Vector3 Vector3Curve::Evaluate(float time) const {
    PLATFORM_ASSERT(!keys_.empty(), "Vector3Curve::Evaluate on a curve without keys");
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The returns above leave a time strictly between the first and last key, so both neighbours
    // exist. With keys at 1 and 3, time 1.5 gives a weight of 0.25.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& a = *(next - 1);
    const Key& b = *next;
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

}  // namespace platform
