#pragma once
// The slicer's small vector rules on top of the engine's (platform::Normalize gives zero at a
// length of 1e-5 or less, platform::Approximately is a squared difference below 1e-10). The
// blend is written out as a + (b - a) * t so that single-precision results match the cut
// formulas exactly; t is not clamped.

#include "platform/math/Mathf.h"
#include "platform/math/Vector.h"

namespace slicing {

template <class V>
V Lerp(const V& a, const V& b, float t) {
    return a + (b - a) * t;
}

template <class V>
float SqrDistance(const V& a, const V& b) {
    const V d = a - b;
    return glm::dot(d, d);
}

/// 0 below 0, 1 above 1, others (NaN too) unchanged.
inline float Clamp01(float value) { return platform::mathf::Clamp01(value); }

}  // namespace slicing
