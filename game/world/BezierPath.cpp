/*
 * Turns a chain of control points into a polyline by evaluating the cubic Bernstein form for each
 * run of four points. CreateCurve appends to pathPoints, so a reused object needs DeletePath
 * first.
 */
#include "game/world/BezierPath.h"

namespace game {

using platform::Vector3;

void BezierPath::CreateCurve(const std::vector<Vector3>& controlPoints) {
    const int n = static_cast<int>(controlPoints.size());
    segmentCount = n / 3;
    // With fewer than 4 points the loop is skipped, so the division below never meets a zero
    // segmentCount.
    for (int i = 0; i < n - 3; i += 3) {
        const Vector3& p0 = controlPoints[static_cast<std::size_t>(i)];
        const Vector3& p1 = controlPoints[static_cast<std::size_t>(i + 1)];
        const Vector3& p2 = controlPoints[static_cast<std::size_t>(i + 2)];
        const Vector3& p3 = controlPoints[static_cast<std::size_t>(i + 3)];
        if (i == 0) pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, 0.f));
        // Integer division: 7 points give segmentCount 2, 25 samples for each of two segments and
        // 51 points in all.
        const int samples = samplesPerPath / segmentCount;
        for (int j = 1; j <= samples; ++j) {
            const float t = (1.f / static_cast<float>(samples)) * static_cast<float>(j);
            pathPoints.push_back(BezierPathCalculation(p0, p1, p2, p3, t));
        }
    }
}

void BezierPath::DeletePath() { pathPoints.clear(); }

Vector3 BezierPath::BezierPathCalculation(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                          const Vector3& p3, float t) {
    const float u = 1.f - t;
    return u * u * u * p0 + 3.f * u * u * t * p1 + 3.f * u * t * t * p2 + t * t * t * p3;
}

}  // namespace game
