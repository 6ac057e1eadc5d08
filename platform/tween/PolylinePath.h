#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace platform {

/// A chain of straight segments walked at constant speed: a fraction of the way maps to the
/// point that far along the whole length, whatever the segments' lengths.
class PolylinePath {
public:
    PolylinePath() = default;
    /// `points` in order; an empty list is a path without length anywhere (PointAt gives zero).
    explicit PolylinePath(std::vector<Vector3> points);

    /// The point at `fraction` of the total length. [Limit: 0..1, clamped]
    Vector3 PointAt(float fraction) const;
    /// Sum of the segments' lengths. [Units: m]
    float length() const { return distances_.empty() ? 0.f : distances_.back(); }
    const std::vector<Vector3>& points() const { return points_; }

private:
    std::vector<Vector3> points_;
    std::vector<float> distances_;  // distance from the first point to each point
};

}  // namespace platform
