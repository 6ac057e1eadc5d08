/*
 * Runs small scenes through the physics world and checks where bodies end up, how fast they move
 * and which contacts they report. A test builds its objects after creating a SceneTestContext,
 * lets simulated time pass through it, then reads transforms, velocities and the logs of
 * ContactRecorder. Most heights rest on one piece of geometry: the ground's top is at 0, so a unit
 * box or a ball of radius 0.5 settles with its centre at 0.5. The mesh tests repeat that landing
 * with a triangle mesh on one side of the contact.
 */
#include <gtest/gtest.h>

#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/math/Mathf.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

using test::ContactRecorder;
using test::MakeBox;
using test::MakeGround;

// The recorders must be in place before time passes, because they log contact begins and a begin
// is not repeated while the box goes on resting.
TEST(BodyTest, FallingBoxComesToRestOnTheGroundAndReportsTheContactOnceToBothSides) {
    SceneTestContext ctx;
    GameObject& ground = MakeGround();
    auto& groundLog = ground.AddComponent<ContactRecorder>();
    GameObject& box = MakeBox({0.f, 3.f, 0.f});
    auto& boxLog = box.AddComponent<ContactRecorder>();

    ctx.StepSeconds(3.0);

    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
    // Comparing the whole list, not just its first entry, is what proves the contact was reported
    // once in three seconds of falling and resting.
    EXPECT_EQ(boxLog.others, std::vector<std::string>{"Ground"});
    EXPECT_EQ(groundLog.others, std::vector<std::string>{"Box"});
    // The ground carries a collider without a Rigidbody, so the box is told of no other body,
    // while the ground is given the box's.
    EXPECT_EQ(boxLog.otherBody, nullptr);
    EXPECT_EQ(groundLog.otherBody, box.GetComponent<Rigidbody>());
    ASSERT_FALSE(boxLog.contacts.empty());
    EXPECT_NEAR(boxLog.contacts[0].normal.y, 1.f, 1e-3f);  // from the ground up into the box
    EXPECT_NEAR(boxLog.contacts[0].point.y, 0.f, 0.05f);
}

TEST(BodyTest, PairThatSeparatesAndTouchesAgainReportsAgain) {
    SceneTestContext ctx;
    MakeGround();
    GameObject& box = MakeBox({0.f, 1.f, 0.f});
    auto& log = box.AddComponent<ContactRecorder>();
    ctx.StepSeconds(1.0);
    ASSERT_EQ(log.others.size(), 1u);

    // The throw has to break the contact for a second begin to be possible. Under a gravity of
    // about 9.81 the flight lasts 2 × 6 / 9.81, roughly 1.2 s, which fits into the 2 s that
    // follow.
    box.GetComponent<Rigidbody>()->SetVelocity({0.f, 6.f, 0.f});
    ctx.StepSeconds(2.0);
    EXPECT_EQ(log.others.size(), 2u);
}

TEST(BodyTest, KinematicBodyStaysPutUntilItTurnsDynamic) {
    SceneTestContext ctx;
    MakeGround();
    GameObject& box = MakeBox({1.f, 5.f, 2.f});
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetIsKinematic(true);

    // A second without support would drop a dynamic box by metres, so the exact comparison shows
    // that gravity does not act on it.
    ctx.StepSeconds(1.0);
    EXPECT_EQ(box.transform().position(), Vector3(1.f, 5.f, 2.f));

    box.transform().SetPosition({1.f, 4.f, 2.f});  // a kinematic body follows its transform
    ctx.Step();
    EXPECT_EQ(box.transform().position(), Vector3(1.f, 4.f, 2.f));

    // The fall starts from height 4, where the transform was last put, and ends on the ground like
    // that of a body that was dynamic from the start.
    body.SetIsKinematic(false);
    ctx.StepSeconds(3.0);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.02f);
}

TEST(BodyTest, ImpulseAndForceChangeVelocityByMomentumOverMass) {
    SceneTestContext ctx;
    GameObject& box = MakeBox({0.f, 0.f, 0.f});
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetMass(2.f);

    // An impulse acts on the velocity at once, with no step in between: 10 / 2 kg gives 5 m/s.
    body.AddForce({10.f, 0.f, 0.f}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().x, 5.f, 1e-4f);
    // With gravity off and no drag set, nothing changes the speed, so one second at 5 m/s covers 5
    // m.
    ctx.StepSeconds(1.0);
    EXPECT_NEAR(body.velocity().x, 5.f, 1e-4f);
    EXPECT_NEAR(box.transform().position().x, 5.f, 0.01f);

    // Clears the 5 m/s left from the impulse. The force below uses the default mode, which acts
    // over the step, so its effect is read after stepping: 100 / 2 × 0.02 = 1 m/s.
    body.SetVelocity(axis::zero);
    body.AddForce({0.f, 0.f, 100.f});  // 100 N on 2 kg for one 0.02 s step
    ctx.StepSeconds(0.02);
    EXPECT_NEAR(body.velocity().z, 1.f, 1e-4f);

    body.SetIsKinematic(true);
    // On a dynamic body this would give 50 / 2 = 25 m/s straight away. A kinematic one has to
    // ignore it.
    body.AddForce({0.f, 50.f, 0.f}, ForceMode::Impulse);
    EXPECT_NEAR(body.velocity().y, 0.f, 1e-6f);
}

TEST(BodyTest, AngularVelocityTurnsTheBodyAboutWorldAxes) {
    SceneTestContext ctx;
    GameObject& box = MakeBox({0.f, 0.f, 0.f});
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Drag would take a share of the 1 rad/s that the check after the steps expects to find
    // unchanged.
    body.SetAngularDrag(0.f);
    body.SetAngularVelocity({0.f, 1.f, 0.f});

    // Half a second at 1 rad/s is a turn of 0.5 rad, about 28.6 degrees. A turn in the opposite
    // sense would end 1 rad away from the expected rotation and fail.
    ctx.StepSeconds(0.5);
    EXPECT_NEAR(body.angularVelocity().y, 1.f, 1e-3f);
    // 0.5 rad about +y, the same sense as rotation::AngleAxis.
    EXPECT_LT(
        rotation::Angle(box.transform().rotation(), rotation::AngleAxis(0.5f / mathf::kDeg2Rad, axis::up)),
        0.5f);
}

TEST(BodyTest, DragSlowsTheBodyByItsShareEachSecond) {
    SceneTestContext ctx;
    GameObject& box = MakeBox({0.f, 0.f, 0.f});
    auto& body = *box.GetComponent<Rigidbody>();
    body.SetUseGravity(false);
    // Drag works per step, as the factor 1 - drag × step = 1 - 1 × 0.02 = 0.98. Ten steps leave 10
    // × 0.98^10, about 8.171 m/s. Smooth exponential decay would give about 8.187, which the
    // tolerance of 0.001 tells apart.
    body.SetDrag(1.f);
    body.SetVelocity({10.f, 0.f, 0.f});
    ctx.StepSeconds(0.2);  // ten steps that keep 0.98 each
    EXPECT_NEAR(body.velocity().x, 10.f * std::pow(0.98f, 10.f), 1e-3f);
}

TEST(BodyTest, LayersThatIgnoreEachOtherPassThrough) {
    SceneTestContext ctx;
    MakeGround().setLayer(9);
    GameObject& box = MakeBox({0.f, 1.f, 0.f});
    box.setLayer(8);
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped, since the rule belongs to the pair and not to an order. The
    // next check shows that layer 8 still collides with itself.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    ctx.StepSeconds(1.0);
    // The slab reaches from 0 down to -1, so a centre below -1 means the box went through it
    // rather than sinking in a little.
    EXPECT_LT(box.transform().position().y, -1.f);

    // Lifting the rule is tested with a new box, as the first one is already below the ground.
    Physics::IgnoreLayerCollision(8, 9, false);
    GameObject& second = MakeBox({3.f, 1.f, 0.f}, "Second");
    second.setLayer(8);
    ctx.StepSeconds(2.0);
    EXPECT_NEAR(second.transform().position().y, 0.5f, 0.02f);
}

TEST(BodyTest, ColliderOfAChildRidesOnTheParentsBody) {
    SceneTestContext ctx;
    MakeGround();
    GameObject& root = GameObject::Create("Root");
    root.transform().SetPosition({0.f, 4.f, 0.f});
    // The recorder sits on the root although the collider is on the child: contacts go to the
    // object that holds the body.
    auto& log = root.AddComponent<ContactRecorder>();
    GameObject& child = GameObject::Create("Ball", &root.transform());
    child.transform().SetLocalPosition({0.f, -1.f, 0.f});
    auto& ball = child.AddComponent<SphereCollider>();
    auto& body = root.AddComponent<Rigidbody>();  // added after the collider: it picks it up
    EXPECT_EQ(ball.attachedRigidbody(), &body);

    ctx.StepSeconds(3.0);
    // The ball hangs 1 m below the root and has radius 0.5, so it is the child's centre, not the
    // root's, that settles at 0.5.
    EXPECT_NEAR(child.transform().position().y, 0.5f, 0.03f);
    EXPECT_EQ(log.others, std::vector<std::string>{"Ground"});

    body.SetEnabled(false);  // the collider stays, now static
    EXPECT_EQ(ball.attachedRigidbody(), nullptr);
    RaycastHit hit;
    // The ray comes straight down on the ball, which lies above the ground. Hitting the ball shows
    // its collider outlived the disabled body.
    EXPECT_TRUE(Physics::Raycast(Ray({0.f, 5.f, 0.f}, -axis::up), hit));
    EXPECT_EQ(hit.collider, &ball);
}

// One case of the landing test. The name becomes the suffix of the generated test's name, so it
// must be unique and made of letters, digits or underscores.
struct MeshCase {
    const char* name;
    bool meshGround;  // else the falling body carries the mesh (as a convex hull)
};

class MeshColliderTest : public ::testing::TestWithParam<MeshCase> {};

/// The eight corners and twelve triangles of a unit cube around the origin.
void SetCube(MeshCollider& mesh, float half) {
    // The bits of i choose the signs of x, y and z. For example i = 5, binary 101, gives (half,
    // -half, half).
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    // The list ends with a triangle that names corner 99 where there are eight, so the hull has to
    // form from the twelve valid ones.
    mesh.SetMesh(corners, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5,  1, 2, 3,
                           7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3, 99, 0, 1});
}

TEST_P(MeshColliderTest, BodyRestsOnTheMesh) {
    SceneTestContext ctx;
    GameObject& ground = GameObject::Create("Ground");
    GameObject& box = GameObject::Create("Box");
    box.transform().SetPosition({0.f, 3.f, 0.f});
    if (GetParam().meshGround) {
        // A square of two triangles at height 0, wound so that their faces point up at the falling
        // box.
        ground.AddComponent<MeshCollider>().SetMesh(
            {{-10.f, 0.f, -10.f}, {-10.f, 0.f, 10.f}, {10.f, 0.f, 10.f}, {10.f, 0.f, -10.f}},
            {0, 1, 2, 0, 2, 3});
        box.AddComponent<BoxCollider>();
    } else {
        // Half the slab's thickness below 0, which puts its top at 0 as in the mesh case, so both
        // cases share one expected height.
        ground.transform().SetPosition({0.f, -0.5f, 0.f});
        ground.AddComponent<BoxCollider>().SetSize({20.f, 1.f, 20.f});
        SetCube(box.AddComponent<MeshCollider>(), 0.5f);
    }
    box.AddComponent<Rigidbody>();
    ctx.StepSeconds(3.0);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshColliderTest,
                         ::testing::Values(MeshCase{"StaticTriangles", true}, MeshCase{"DynamicHull", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(BodyTest, CopiesSimulateOnTheirOwnAndOutliveTheOriginal) {
    SceneTestContext ctx;
    MakeGround();
    auto prefab = GameObject::CreateTemplate("Crate");
    prefab->AddComponent<BoxCollider>();
    prefab->AddComponent<Rigidbody>().SetMass(3.f);

    // The second crate is copied from the first, not from the template, so the mass of 3 has to
    // survive two copies in a row.
    GameObject& first = Instantiate(*prefab, Vector3{0.f, 2.f, 0.f}, rotation::identity);
    GameObject& second = Instantiate(first, Vector3{4.f, 6.f, 0.f}, rotation::identity);
    EXPECT_EQ(second.GetComponent<Rigidbody>()->mass(), 3.f);
    // The original goes before the first step. The copy must still fall and land by itself, which
    // needs a body and collider of its own.
    Destroy(first);
    ctx.StepSeconds(3.0);
    EXPECT_NEAR(second.transform().position().y, 0.5f, 0.02f);
    // The template is a source for copies and not part of the simulation, so three seconds of
    // gravity leave it at the origin.
    EXPECT_EQ(prefab->transform().position(), axis::zero);
}

}  // namespace
}  // namespace platform
