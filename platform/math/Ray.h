#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// A half-line; the direction is normalised by the constructor.
struct Ray {
    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(Normalize(direction_)) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};
};

}  // namespace platform
