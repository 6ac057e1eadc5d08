#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace game {

/// Samples a chain of control points, read as cubic Bezier segments that share their joint
/// points, into a polyline. One is made for each EXDOBezier::DOBezier call.
class BezierPath {
public:
    /// The sampled polyline, in order.
    std::vector<platform::Vector3> pathPoints;
    /// Samples shared by all segments of one CreateCurve call. [Limit: >= 0]
    int samplesPerPath = 50;

    /// Appends the samples of `controlPoints`: the first control point, then for each whole
    /// segment (points i..i+3, i = 0, 3, 6, ...) samplesPerPath / (count / 3) points ending on
    /// its last control point. Points after the last whole segment are ignored. The budget is
    /// divided by count / 3, which for a count that is a multiple of 3 is one more than the
    /// segments sampled.
    void CreateCurve(const std::vector<platform::Vector3>& controlPoints);
    /// Empties pathPoints.
    void DeletePath();

private:
    /// The point of one cubic segment at parameter `t` (0: p0, 1: p3).
    static platform::Vector3 BezierPathCalculation(const platform::Vector3& p0, const platform::Vector3& p1,
                                                   const platform::Vector3& p2, const platform::Vector3& p3,
                                                   float t);

    int segmentCount = 0;
};

}  // namespace game
