#include <vector>

#include <gtest/gtest.h>

#include "game/world/BezierPath.h"
#include "game/world/EXDOBezier.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Transform.h"

namespace game {
namespace {

using platform::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Control points 0, 1, 2, ... along x, with a bump in y on the pulling points.
std::vector<Vector3> Chain(int count) {
    std::vector<Vector3> points;
    for (int i = 0; i < count; ++i) points.push_back({static_cast<float>(i), i % 3 == 0 ? 0.f : 1.f, 0.f});
    return points;
}

std::vector<Vector3> Sampled(const std::vector<Vector3>& controlPoints) {
    BezierPath path;
    path.CreateCurve(controlPoints);
    return path.pathPoints;
}

TEST(BezierPath, SampleCountsFollowTheSharedBudget) {
    const struct {
        int controlPoints;
        std::size_t samples;
    } cases[] = {
        {0, 0},   {3, 0},    // no whole segment
        {4, 51},  {5, 51},   // one segment, k = 50; the fifth point is ignored
        {6, 26},             // one segment sampled, but the budget split in two: k = 25
        {7, 51},  {10, 49},  // k = 25 and 16
        {153, 1}, {300, 1},  // k = 0: only the first control point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controlPoints);
        const std::vector<Vector3> points = Sampled(Chain(c.controlPoints));
        ASSERT_EQ(points.size(), c.samples);
        if (!points.empty()) ExpectNear(points.front(), {0, 0, 0});
    }
}

TEST(BezierPath, OneSegmentRunsFromItsFirstToItsLastControlPoint) {
    const std::vector<Vector3> points = Sampled({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    ASSERT_EQ(points.size(), 51u);
    ExpectNear(points.front(), {0, 0, 0});
    ExpectNear(points[25], {0.5f, 0.75f, 0});
    ExpectNear(points.back(), {1, 0, 0});
}

TEST(BezierPath, NeighbouringSegmentsShareTheirJointOnce) {
    const std::vector<Vector3> controls = Chain(7);
    const std::vector<Vector3> points = Sampled(controls);
    ASSERT_EQ(points.size(), 51u);
    ExpectNear(points[25], controls[3]);
    EXPECT_GT(glm::distance(points[24], controls[3]), 1e-3f);
    EXPECT_GT(glm::distance(points[26], controls[3]), 1e-3f);
    ExpectNear(points.back(), controls[6]);

    // Six control points: the segment 0..3 with half the budget; points 4 and 5 unused.
    const std::vector<Vector3> six = Sampled(Chain(6));
    ExpectNear(six.back(), controls[3]);
}

TEST(BezierPath, CreateCurveAppendsWithTheCurrentBudgetAndDeletePathEmpties) {
    BezierPath path;
    path.CreateCurve(Chain(4));
    path.samplesPerPath = 10;
    path.CreateCurve(Chain(4));
    EXPECT_EQ(path.pathPoints.size(), 51u + 11u);
    ExpectNear(path.pathPoints[51], {0, 0, 0});  // the second curve starts again at its first point

    path.DeletePath();
    EXPECT_TRUE(path.pathPoints.empty());
}

TEST(EXDOBezier, MovesAlongTheSampledCurveAndEndsOnTheLastControlPoint) {
    platform::SceneTestContext ctx;
    platform::Transform& t = platform::GameObject::Create("flyer").transform();
    const std::vector<Vector3> controls{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    bool completed = false;
    EXDOBezier::DOBezier(t, controls, 1.f).SetEase(platform::Ease::Linear).OnComplete([&] {
        completed = true;
    });

    ctx.StepSeconds(0.5);
    // Half the length of a curve symmetric about x = 0.5 is its top.
    ExpectNear(t.position(), {0.5f, 0.75f, 0}, 1e-3f);
    ctx.StepSeconds(0.6);
    EXPECT_TRUE(completed);
    ExpectNear(t.position(), {1, 0, 0});
}

TEST(EXDOBezier, TooFewControlPointsLeaveTheObjectWhereItIs) {
    platform::SceneTestContext ctx;
    platform::Transform& t = platform::GameObject::Create("flyer").transform();
    t.SetPosition({2, 3, 4});
    const std::vector<Vector3> controls{{0, 0, 0}, {9, 9, 9}, {5, 5, 5}};
    bool completed = false;
    EXDOBezier::DOBezier(t, controls, 0.5f).OnComplete([&] { completed = true; });
    ctx.StepSeconds(1.0);
    EXPECT_TRUE(completed);
    ExpectNear(t.position(), {2, 3, 4});
}

}  // namespace
}  // namespace game
