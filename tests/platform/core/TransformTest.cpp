/*
 * Moves, turns, scales and reparents small chains of objects and compares the world poses read
 * back with values worked out by hand. Positions and directions are compared per component within
 * 1e-4. Whole rotations are compared by the angle between them, because different Euler triples
 * can describe one orientation.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/math/Mathf.h"

namespace platform {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, WorldPoseFollowsParentChain) {
    SceneTestContext ctx;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetPosition({1, 2, 3});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});

    // Yaw 90 turns forward (0,0,1) to the right (1,0,0); scale 2 doubles the offset.
    ExpectNear(child.transform().position(), {3, 2, 3});
    ExpectNear(child.transform().forward(), {1, 0, 0});
    ExpectNear(parent.transform().InverseTransformPoint(child.transform().position()), {0, 0, 1});
    ExpectNear(parent.transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    // A direction is only rotated, while a vector is scaled too, so the same input comes back with
    // length 1 above and 2 here.
    ExpectNear(parent.transform().TransformVector({0, 0, 1}), {2, 0, 0});
}

// World values are kept between reads: every kind of change above an object must reach them.
TEST(Transform, WorldValuesReadEarlierFollowEveryChangeAboveThem) {
    SceneTestContext ctx;
    Transform& root = GameObject::Create("root").transform();
    Transform& middle = GameObject::Create("middle", &root).transform();
    Transform& leaf = GameObject::Create("leaf", &middle).transform();
    leaf.SetLocalPosition({0, 0, 1});
    // This read comes before the ancestors move, so that a world value may already be stored by
    // then; without it, the later checks could pass on a first calculation.
    ExpectNear(leaf.position(), {0, 0, 1});

    root.SetLocalPosition({5, 0, 0});
    ExpectNear(leaf.position(), {5, 0, 1});
    middle.SetLocalEulerAngles({0, 90, 0});
    // The middle object's yaw turns the leaf's offset (0,0,1) into (1,0,0), so the world position
    // is 5 + 1 = 6 along x.
    ExpectNear(leaf.position(), {6, 0, 0});
    ExpectNear(leaf.forward(), {1, 0, 0});
    root.SetLocalScale({2, 2, 2});
    // Scaling the root doubles that offset but not the root's own position: 5 + 2 * 1 = 7.
    ExpectNear(leaf.position(), {7, 0, 0});
    ExpectNear(leaf.InverseTransformPoint({7, 0, 0}), {0, 0, 0});
    root.SetRotation(rotation::Euler({0, -90, 0}));
    ExpectNear(leaf.forward(), {0, 0, 1});

    Transform& other = GameObject::Create("other").transform();
    other.SetPosition({0, 10, 0});
    // With false the local pose is kept: the middle object sits at the new parent's origin, still
    // turned by 90, and the root's scale of 2 no longer applies, which leaves the leaf at (0,10,0)
    // + (1,0,0).
    middle.SetParent(&other, false);
    ExpectNear(leaf.position(), {1, 10, 0});
    other.SetPosition({0, 20, 0});
    ExpectNear(leaf.position(), {1, 20, 0});
    ExpectNear(leaf.TransformPoint({0, 0, 0}), {1, 20, 0});
}

TEST(Transform, SetParentKeepsOrResetsTheWorldPose) {
    SceneTestContext ctx;
    GameObject& a = GameObject::Create("a");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetEulerAngles({0, 45, 0});
    GameObject& b = GameObject::Create("b");
    b.transform().SetPosition({1, 1, 1});
    b.transform().SetEulerAngles({30, 0, 0});

    b.transform().SetParent(&a.transform(), true);
    ExpectNear(b.transform().position(), {1, 1, 1});
    EXPECT_LT(rotation::Angle(b.transform().rotation(), rotation::Euler(30, 0, 0)), 0.01f);
    EXPECT_EQ(a.transform().childCount(), 1);

    GameObject& c = GameObject::Create("c");
    c.transform().SetLocalPosition({0, 1, 0});
    c.transform().SetParent(&a.transform(), false);
    ExpectNear(c.transform().localPosition(), {0, 1, 0});
    ExpectNear(c.transform().position(), {10, 1, 0});
    EXPECT_EQ(c.transform().GetSiblingIndex(), 1);
    c.transform().SetSiblingIndex(0);
    EXPECT_EQ(&a.transform().GetChild(0), &c.transform());

    b.transform().SetParent(nullptr);
    ExpectNear(b.transform().position(), {1, 1, 1});
    EXPECT_EQ(a.transform().childCount(), 1);
}

TEST(Transform, EulerConventions) {
    // A positive pitch looks down, a positive yaw turns right.
    ExpectNear(rotation::Euler(90, 0, 0) * axis::forward, {0, -1, 0});
    ExpectNear(rotation::Euler(0, 90, 0) * axis::forward, {1, 0, 0});
    ExpectNear(rotation::Euler(0, 0, 90) * axis::right, {0, 1, 0});

    struct Case {
        Vector3 in, out;
    };
    // Angles come back in the range from 0 up to 360, so -10 returns as 350 and 360 as 0. At a
    // pitch of 90 or 270, yaw and roll turn about the same axis; the expected values put the whole
    // turn into yaw and leave roll at 0.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},   {{0, -90, 0}, {0, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},     {{45, 180, 0}, {45, 180, 0}}, {{89, 10, 0}, {89, 10, 0}},
        {{90, 30, 0}, {90, 30, 0}},   {{270, 30, 0}, {270, 30, 0}}, {{350, 10, 0}, {350, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 back = rotation::EulerAngles(rotation::Euler(c.in));
        // DeltaAngle wraps around the circle, so a result of 359.99 counts as close to an expected
        // 0.
        EXPECT_NEAR(mathf::DeltaAngle(back.x, c.out.x), 0.f, 0.05f);
        EXPECT_NEAR(mathf::DeltaAngle(back.y, c.out.y), 0.f, 0.05f);
        EXPECT_NEAR(mathf::DeltaAngle(back.z, c.out.z), 0.f, 0.05f);
        EXPECT_GE(back.x, 0.f);
        EXPECT_LT(back.x, 360.f);
        EXPECT_LT(rotation::Angle(rotation::Euler(back), rotation::Euler(c.in)), 0.05f);
    }
}

TEST(Transform, LookAtPointsForwardAtTheTarget) {
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("o");
    o.transform().SetPosition({0, 0, 0});
    o.transform().LookAt({0, 0, -5});
    ExpectNear(o.transform().forward(), {0, 0, -1});
    // Forward alone doesn't settle the result: tipping over about the x axis would also face
    // (0,0,-1) but leave up at (0,-1,0).
    ExpectNear(o.transform().up(), {0, 1, 0});
}

}  // namespace
}  // namespace platform
