/*
 * Tests a polyline path first as plain geometry, mapping a fraction of its length to a point, and
 * then as the route of a tween stepped by a test scene. The tween tests rely on 60 frames per
 * second and on the object's own position being the first point of the route.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Transform.h"
#include "platform/tween/PolylinePath.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace platform {
namespace {

TEST(Path, PointsAreSpreadByDistanceNotByCorner) {
    // Segments of 1, 0 (a repeated point) and 9 metres.
    const PolylinePath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 9}});
    EXPECT_FLOAT_EQ(path.length(), 10.f);
    const struct {
        float fraction;
        Vector3 expected;
    } cases[] = {{0.f, {0, 0, 0}}, {0.05f, {0.5f, 0, 0}}, {0.1f, {1, 0, 0}}, {0.55f, {1, 0, 4.5f}},
                 {1.f, {1, 0, 9}}, {2.f, {1, 0, 9}},      {-1.f, {0, 0, 0}}};
    // Fraction 0.55 is 5.5 m: 1 m uses up the first segment, the repeated point adds nothing, and
    // 4.5 m remain on the last. Fractions outside 0 to 1 clamp to the ends.
    for (const auto& c : cases) ExpectNear(path.PointAt(c.fraction), c.expected, 1e-5f);
}

TEST(Path, EmptyAndPointLikePathsStayPut) {
    // Neither path has any length to divide by: no points gives the origin, and coinciding points
    // give that point.
    EXPECT_EQ(PolylinePath().PointAt(0.5f), Vector3(0.f));
    EXPECT_EQ(PolylinePath({{2, 3, 4}, {2, 3, 4}}).PointAt(0.5f), Vector3(2, 3, 4));
}

TEST(Path, ATweenAlongStraightSegmentsMovesAtConstantSpeed) {
    SceneTestContext ctx;
    Transform& t = GameObject::Create("flyer").transform();
    t.SetPosition({0, 0, -1});  // the path starts where the object stands
    std::vector<Vector3> frames;
    tween::Path(t, {{0, 0, 0}, {3, 0, 0}, {3, 0, 6}}, 1).SetEase(Ease::Linear).OnUpdate([&] {
        frames.push_back(t.position());
    });
    ctx.StepSeconds(1.0);
    ASSERT_EQ(frames.size(), 60u);
    // 10 m in 1 s: every frame covers 1/6 m of path; straight steps measure that exactly,
    // steps across a corner a little less.
    Vector3 previous{0, 0, -1};
    for (const Vector3& p : frames) {
        const float step = glm::distance(previous, p);
        EXPECT_LE(step, 10.f / 60.f + 1e-4f);
        // A step that cuts a right-angled corner in its middle measures about 0.707 of the
        // distance travelled, hence the factor 0.7.
        EXPECT_GE(step, 10.f / 60.f * 0.7f);
        previous = p;
    }
    // Index 29 is the thirtieth frame: 1 m to the origin, 3 m along x, then 1 m along z.
    ExpectNear(frames[29], {3, 0, 1});  // 5 m along, 0.5 s
    ExpectNear(t.position(), {3, 0, 6});
}

TEST(Path, AnEmptyPathHoldsThePositionForItsDurationThenCompletes) {
    SceneTestContext ctx;
    Transform& t = GameObject::Create("flyer").transform();
    t.SetPosition({1, 2, 3});
    bool completed = false;
    const Tween path = tween::Path(t, {}, 0.5f).OnComplete([&] { completed = true; });
    ctx.StepSeconds(0.4);
    EXPECT_TRUE(path.IsActive());
    ctx.StepSeconds(0.2);
    EXPECT_TRUE(completed);
    // Zero tolerance: the empty path must not disturb the position even by rounding.
    ExpectNear(t.position(), {1, 2, 3}, 0.f);
}

}  // namespace
}  // namespace platform
