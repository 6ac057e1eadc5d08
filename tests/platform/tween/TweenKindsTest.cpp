/*
 * Checks what the kinds of tween write at a chosen moment. A table of cases feeds one
 * parameterised test, which builds a turned parent with a child, lets the case start its tween on
 * the child, steps the scene and compares one vector read back. The tests after the table cover
 * tweens of single floats, driven through a getter and setter or through a component, and killing
 * by component. Frames are a sixtieth of a second.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace platform {
namespace {

// The tweened object is a child of a parent at (0, 10, 0) turned 90 degrees to the right, so
// world and local values differ: world = (0, 10, 0) + yaw90 * local.
struct KindCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters and
    // digits.
    std::string name;
    // Starts the tween on the child; it runs from the child's state at that time, so expected
    // values depend on the scene built in ValueAtTime.
    std::function<Tween(Transform&)> make;
    // Scene time to step before reading, not the tween's duration; a larger value than the
    // duration checks that the end is held.
    float seconds;
    // Picks world or local space. It has to match the space of the tween, because the parent's
    // offset and turn make the two differ.
    std::function<Vector3(const Transform&)> read;
    Vector3 expected;
};

// GoogleTest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

Vector3 WorldPosition(const Transform& t) { return t.position(); }
Vector3 LocalPosition(const Transform& t) { return t.localPosition(); }
Vector3 WorldForward(const Transform& t) { return t.forward(); }
// Leaves the parent's turn out, unlike WorldForward: an untouched child reads (0, 0, 1) here.
Vector3 LocalForward(const Transform& t) { return t.localRotation() * axis::forward; }
Vector3 LocalScale(const Transform& t) { return t.localScale(); }

// The forward direction after a turn about the vertical axis: 0 degrees gives (0, 0, 1) and 90
// gives (1, 0, 0). Rotations are compared through this vector, so the sign of a quaternion does
// not matter.
Vector3 Yaw(float degrees) {
    const float r = degrees * 0.017453292f;
    return {std::sin(r), 0.f, std::cos(r)};
}

// Replaces the default ease, so that the share of the way covered equals the share of time passed
// and expected values can be worked out by hand.
Tween Linear(Tween t) { return t.SetEase(Ease::Linear); }

class TweenKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(TweenKinds, ValueAtTime) {
    const KindCase& c = GetParam();
    SceneTestContext ctx;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({0, 10, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    // The child keeps an identity local transform, so it starts at world (0, 10, 0), facing world
    // yaw 90.
    GameObject& object = GameObject::Create("object", &parent.transform());

    // The returned handle is dropped; the tween runs on without it.
    c.make(object.transform());
    ctx.StepSeconds(c.seconds);
    ExpectNear(c.read(object.transform()), c.expected);
}

std::vector<KindCase> KindCases() {
    return {KindCase{"MoveWorld",
                     [](Transform& t) {
                         return Linear(tween::Move(t, {4, 10, 0}, 1));
                     },
                     0.5f,
                     WorldPosition,
                     {2, 10, 0}},
            KindCase{"MoveDefaultEaseIsOutQuad",
                     [](Transform& t) {
                         // The default ease at half time is 1 - 0.5 * 0.5 = 0.75, and 0.75 * 4 =
                         // 3.
                         return tween::Move(t, {4, 10, 0}, 1);
                     },
                     0.5f,
                     WorldPosition,
                     {3, 10, 0}},
            KindCase{"MoveEnds",
                     [](Transform& t) {
                         // Half a second past the end: the tween must neither overshoot nor fall
                         // back.
                         return tween::Move(t, {4, 10, 0}, 1);
                     },
                     1.5f,
                     WorldPosition,
                     {4, 10, 0}},
            KindCase{"MoveLocal",
                     [](Transform& t) {
                         return Linear(tween::LocalMove(t, {0, 4, 0}, 1));
                     },
                     0.25f,
                     LocalPosition,
                     {0, 1, 0}},
            KindCase{"MoveInQuad",
                     [](Transform& t) {
                         // Half time squared is 0.25, a quarter of the 4 units.
                         return tween::LocalMove(t, {0, 4, 0}, 1).SetEase(Ease::InQuad);
                     },
                     0.5f,
                     LocalPosition,
                     {0, 1, 0}},
            KindCase{"JumpPeak",
                     [](Transform& t) {
                         // The arguments after the target are the height, the number of jumps and
                         // the duration. The arc is added to the straight line: half way along x,
                         // 2 above the baseline of 10.
                         return Linear(tween::Jump(t, {4, 10, 0}, 2, 1, 1));
                     },
                     0.5f,
                     WorldPosition,
                     {2, 12, 0}},
            KindCase{"JumpTwiceFirstPeak",
                     [](Transform& t) {
                         // Two jumps share the second, so each lasts 0.5 s and the first peaks at
                         // 0.25 s, a quarter of the way along x.
                         return Linear(tween::Jump(t, {4, 10, 0}, 2, 2, 1));
                     },
                     0.25f,
                     WorldPosition,
                     {1, 12, 0}},
            KindCase{"JumpTwiceTouchesDown",
                     [](Transform& t) {
                         // Between the two jumps the arc is back at zero height, leaving the plain
                         // midpoint.
                         return Linear(tween::Jump(t, {4, 10, 0}, 2, 2, 1));
                     },
                     0.5f,
                     WorldPosition,
                     {2, 10, 0}},
            KindCase{"JumpSnapping",
                     [](Transform& t) {
                         // The arc at 0.4 is 4 * 2 * 0.4 * 0.6 = 1.92 above the baseline.
                         return Linear(tween::Jump(t, {4, 10, 0}, 2, 1, 1, true));
                     },
                     0.4f,
                     WorldPosition,
                     {2, 12, 0}},  // (1.6, 11.92) rounds to whole metres
            KindCase{"JumpLocal",
                     [](Transform& t) {
                         return Linear(tween::LocalJump(t, {0, 0, 4}, 1, 1, 1));
                     },
                     0.5f,
                     LocalPosition,
                     {0, 1, 2}},
            KindCase{"RotateWorldEuler",
                     [](Transform& t) {
                         // The turn starts from the parent's 90 degrees, not from 0: half way to
                         // 180 is 135.
                         return Linear(tween::Rotate(t, Vector3{0, 180, 0}, 1));
                     },
                     0.5f, WorldForward, Yaw(135)},
            KindCase{"RotateWorldQuaternion",
                     [](Transform& t) { return Linear(tween::Rotate(t, rotation::Euler(0, 0, 0), 1)); }, 0.5f,
                     WorldForward, Yaw(45)},
            KindCase{"RotateLocal",
                     [](Transform& t) {
                         // Local yaw starts at 0, so the parent's 90 degrees play no part and half
                         // way is 45.
                         return Linear(tween::LocalRotate(t, Vector3{0, 90, 0}, 1));
                     },
                     0.5f, LocalForward, Yaw(45)},
            KindCase{"RotateTakesTheShortestWay",
                     [](Transform& t) {
                         // 340 degrees is the same facing as -20, so half way is -10;
                         // interpolating the angles themselves would give 170.
                         return Linear(tween::LocalRotate(t, Vector3{0, 340, 0}, 1));
                     },
                     0.5f, LocalForward, Yaw(-10)},
            KindCase{"LookAtFacesThePointAtTheEnd",
                     [](Transform& t) {
                         // The point lies 10 up and 10 ahead of the child at (0, 10, 0), so the
                         // unit direction is (0, 0.707, 0.707).
                         return tween::LookAt(t, {0, 20, 10}, 1);
                     },
                     1.5f,
                     WorldForward,
                     {0, 0.70710678f, 0.70710678f}},
            KindCase{"LookAtHalfWay",
                     [](Transform& t) {
                         // The point is straight behind in world space, yaw 180, and the child
                         // starts at 90.
                         return Linear(tween::LookAt(t, {0, 10, -10}, 1));
                     },
                     0.5f, WorldForward, Yaw(135)},
            KindCase{"ScaleUniform",
                     [](Transform& t) { return Linear(tween::Scale(t, 3.f, 1)); },
                     0.5f,
                     LocalScale,
                     {2, 2, 2}},
            KindCase{"ScaleVector",
                     [](Transform& t) {
                         // The axes move independently from 1: a quarter of the way to 0 is 0.75,
                         // a quarter of the way to 5 is 2.
                         return Linear(tween::Scale(t, Vector3{1, 0, 5}, 1));
                     },
                     0.25f,
                     LocalScale,
                     {1, 0.75f, 2}},
            KindCase{"ZeroDurationJumpsToTheEnd",
                     [](Transform& t) {
                         // A single frame must be enough to write the end value, with no division
                         // by the zero duration.
                         return tween::LocalMove(t, {7, 0, 0}, 0);
                     },
                     1.f / 60.f,
                     LocalPosition,
                     {7, 0, 0}},
            KindCase{"PathWorld",
                     [](Transform& t) {
                         // The route begins at the child's own position: 3 m along x and 4 m up
                         // make 7 m, so half time is 3.5 m, 0.5 m up the second leg.
                         return Linear(tween::Path(t, {{3, 10, 0}, {3, 14, 0}}, 1));
                     },
                     0.5f,
                     WorldPosition,
                     {3, 10.5f, 0}}};
}

INSTANTIATE_TEST_SUITE_P(Table, TweenKinds, ::testing::ValuesIn(KindCases()),
                         [](const ::testing::TestParamInfo<KindCase>& c) { return c.param.name; });

// Stand-ins for the alpha group and the camera of other libraries.
class AlphaGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a; }

private:
    float alpha_ = 0.f;
};

class Lens : public Component {
public:
    float fieldOfView() const { return fov_; }
    void SetFieldOfView(float degrees) { fov_ = degrees; }

private:
    float fov_ = 75.f;
};

TEST(FloatTweens, FloatFadeAndFieldOfViewMoveFromTheirStartValues) {
    SceneTestContext ctx;
    GameObject& object = GameObject::Create("object");
    auto& group = object.AddComponent<AlphaGroup>();
    auto& lens = object.AddComponent<Lens>();
    float value = 2.f;
    int updates = 0;

    // The lambdas capture the local float by reference, so it has to outlive the steps below.
    tween::To(
        object, [&] { return value; }, [&](float v) { value = v; }, 12.f, 1.f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { ++updates; });
    tween::Fade(group, 1.f, 0.2f).SetEase(Ease::Linear);
    tween::FieldOfView(lens, 55.f, 0.3f).SetEase(Ease::Linear);
    ctx.StepSeconds(0.1);

    EXPECT_NEAR(value, 3.f, 1e-3f);
    EXPECT_EQ(updates, 6);
    EXPECT_NEAR(group.alpha(), 0.5f, 1e-3f);
    // A third of the 0.3 s has passed, so the angle has covered a third of the 20 degrees between
    // 75 and 55.
    EXPECT_NEAR(lens.fieldOfView(), 75.f - 20.f / 3.f, 1e-3f);

    // Outlasts the longest of the three durations, so the end values must now be reached exactly.
    ctx.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(value, 12.f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.f);
    EXPECT_FLOAT_EQ(lens.fieldOfView(), 55.f);
}

TEST(FloatTweens, KillingTheCameraLeavesTheTransformsTweens) {
    SceneTestContext ctx;
    GameObject& object = GameObject::Create("object");
    auto& lens = object.AddComponent<Lens>();
    tween::FieldOfView(lens, 55.f, 1.f);
    const Tween move = tween::Move(object.transform(), {1, 0, 0}, 1.f);

    // Tweens are matched by the component they were started on: the move belongs to the transform
    // of the same object and is not counted.
    EXPECT_EQ(tween::Kill(lens), 1);
    ctx.StepSeconds(0.5);
    // Killed before its first update, the tween has written nothing.
    EXPECT_FLOAT_EQ(lens.fieldOfView(), 75.f);
    EXPECT_TRUE(move.IsActive());
    EXPECT_GT(object.transform().position().x, 0.f);
}

}  // namespace
}  // namespace platform
