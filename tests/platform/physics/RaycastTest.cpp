/*
 * Casts rays into a small scene and checks what they report: the collider, the point, the normal
 * and the distance. The fixture puts two walls behind each other on different layers, so the name
 * of the wall that is hit tells how distance, layer mask and enabled state were applied. Other
 * tests add their own shapes away from that axis to check scaling, copied meshes and broken index
 * lists. No test steps the simulation, so a query has to see the scene as the calls just before it
 * left it.
 */
#include <gtest/gtest.h>

#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsTestScene.h"

namespace platform {
namespace {

/// Two walls across the +z axis: "Near" at z 5 on layer 8, "Far" at z 10 on layer 9.
class RaycastTest : public ::testing::Test {
protected:
    // The walls are 1 m thick, so rays from the origin meet their front faces at 4.5 and 9.5, half
    // a metre before the positions given here.
    RaycastTest() {
        near_ = &Wall("Near", 5.f, 8);
        far_ = &Wall("Far", 10.f, 9);
    }

    static GameObject& Wall(const char* name, float z, int layer) {
        GameObject& wall = GameObject::Create(name);
        wall.transform().SetPosition({0.f, 0.f, z});
        // The face reaches 2 m to each side of the axis, which leaves room for rays that start off
        // centre, such as the one at x 1, y 0.5.
        wall.AddComponent<BoxCollider>().SetSize({4.f, 4.f, 1.f});
        wall.setLayer(layer);
        return wall;
    }

    // Casts from the origin along +z. A miss gives an empty string, so a table of cases can expect
    // it in the same way as a name.
    const char* HitName(float maxDistance, std::uint32_t mask) {
        RaycastHit hit;
        if (!Physics::Raycast(Ray(axis::zero, axis::forward), hit, maxDistance, mask)) return "";
        return hit.collider->gameObject().name().c_str();
    }

    // Members are built before the constructor's body runs, so the context already exists when the
    // walls are created.
    SceneTestContext ctx_;
    GameObject* near_ = nullptr;
    GameObject* far_ = nullptr;
};

// The ray starts off the axis so that the point's x shows the real place of the hit and not the
// wall's centre. The normal points back against the ray.
TEST_F(RaycastTest, FirstHitGivesPointNormalDistanceAndCollider) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({1.f, 0.5f, 0.f}, axis::forward), hit));
    EXPECT_EQ(hit.collider, near_->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.f, 1e-4f);
}

TEST_F(RaycastTest, MaskAndDistanceChooseWhatIsHit) {
    // Bit n of a mask stands for layer n.
    const std::uint32_t nearLayer = 1u << 8, farLayer = 1u << 9;
    struct Case {
        float maxDistance;
        std::uint32_t mask;
        const char* expected;
    };
    // The distances lie just either side of the faces: 4.4 stops short of 4.5, 4.6 reaches it and
    // 9.4 stops short of 9.5. The mask 1u selects layer 0, where there is no wall. With both
    // layers selected at 9.6 the nearer wall wins.
    const Case cases[] = {
        {std::numeric_limits<float>::infinity(), LayerMask::kEverything, "Near"},
        {std::numeric_limits<float>::infinity(), farLayer, "Far"},
        {std::numeric_limits<float>::infinity(), 1u, ""},
        {4.6f, LayerMask::kEverything, "Near"},
        {4.4f, LayerMask::kEverything, ""},
        {9.4f, farLayer, ""},
        {9.6f, farLayer | nearLayer, "Near"},
        {0.f, LayerMask::kEverything, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(HitName(c.maxDistance, c.mask), c.expected) << c.maxDistance << " mask " << c.mask;
}

TEST_F(RaycastTest, DisabledInactiveAndIgnoreRaycastCollidersAreNotHit) {
    near_->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_STREQ(HitName(100.f, LayerMask::kEverything), "Far");
    // Enabled again before the object is deactivated, so that the next result is due to the
    // inactive object alone.
    near_->GetComponent<BoxCollider>()->SetEnabled(true);
    near_->SetActive(false);
    EXPECT_STREQ(HitName(100.f, LayerMask::kEverything), "Far");
    near_->SetActive(true);
    near_->setLayer(2);  // "Ignore Raycast" is left out of the default mask
    EXPECT_STREQ(HitName(100.f, LayerMask::kDefaultRaycastLayers), "Far");
    EXPECT_STREQ(HitName(100.f, LayerMask::kEverything), "Near");
    Destroy(*far_);
    near_->setLayer(0);
    // No step runs between destroying the walls and the ray, so a destroyed collider must drop out
    // of queries at once. The fixture's pointers are not to be used after this.
    Destroy(*near_);
    EXPECT_STREQ(HitName(100.f, LayerMask::kEverything), "");
}

TEST_F(RaycastTest, StaticColliderIsHitWhereItsTransformIsNow) {
    // At x 10 the wall spans x from 8 to 12 and clears the axis, so a ray that still hit it there
    // would be using its old place.
    near_->transform().SetPosition({10.f, 0.f, 5.f});  // moved by game code, no step since
    EXPECT_STREQ(HitName(100.f, LayerMask::kEverything), "Far");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({10.f, 0.f, 0.f}, axis::forward), hit));
    EXPECT_EQ(hit.collider, near_->GetComponent<BoxCollider>());
}

TEST_F(RaycastTest, ShapesAreHitAtTheirScaledSurfaceAroundTheirCenter) {
    GameObject& ball = GameObject::Create("Ball");
    ball.transform().SetPosition({20.f, 0.f, 0.f});
    // The scale is uneven to show that a sphere stays a sphere: the factor 2 from x also applies
    // along y, where the ray arrives.
    ball.transform().SetLocalScale({2.f, 1.f, 1.f});
    auto& sphere = ball.AddComponent<SphereCollider>();
    sphere.SetCenter({0.f, 1.f, 0.f});
    GameObject& pill = GameObject::Create("Pill");
    pill.transform().SetPosition({30.f, 0.f, 0.f});
    auto& capsule = pill.AddComponent<CapsuleCollider>();
    capsule.SetDirection(CapsuleCollider::Axis::X);
    // The height includes the round ends, so the capsule spans x from 28 to 32 and a ray from 26
    // meets it after 2 m.
    capsule.SetHeight(4.f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({20.f, 10.f, 0.f}, -axis::up), hit));
    EXPECT_NEAR(hit.point.y, 2.f, 1e-3f);  // center at height 1, radius 0.5 × 2
    ASSERT_TRUE(Physics::Raycast(Ray({26.f, 0.f, 0.f}, axis::right), hit));
    EXPECT_EQ(hit.collider, &capsule);
    EXPECT_NEAR(hit.distance, 2.f, 1e-3f);  // 4 m long along x
}

/// The twelve triangles of a cube of half size `half` around the origin.
void SetCube(MeshCollider& mesh, float half) {
    // Bits 0, 1 and 2 of i pick the sign of x, y and z, so corners 0 to 3 are the side at -half in
    // z.
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? half : -half, i & 2 ? half : -half, i & 4 ? half : -half});
    // Two triangles for each face: 0, 1, 3 and 0, 3, 2 cover the one at -half in z.
    mesh.SetMesh(corners, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                           2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3});
}

TEST_F(RaycastTest, AMeshColliderCopyIsHitWhereItStandsWithTheOriginalsScaledMeshUntilGivenItsOwn) {
    GameObject& block = GameObject::Create("Block");
    block.transform().SetPosition({0.f, 0.f, -20.f});
    // Stretches the cube to x from -1 to 1, so the ray at 0.9 can hit only if the mesh is scaled.
    // Unscaled it would end at 0.5.
    block.transform().SetLocalScale({2.f, 1.f, 1.f});
    SetCube(block.AddComponent<MeshCollider>(), 0.5f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0.9f, 5.f, -20.f}, -axis::up), hit));  // x half size 0.5 × 2
    GameObject& copy = Instantiate(block, Vector3{10.f, 0.f, -20.f}, rotation::identity);

    // Measures the height of the top under x, with -1 for a miss, which is below the tops expected
    // here. The lambda writes to the shared hit, so that holds the result of the latest call.
    auto heightAt = [&](float x) {
        return Physics::Raycast(Ray({x, 5.f, -20.f}, -axis::up), hit) ? hit.point.y : -1.f;
    };
    EXPECT_NEAR(heightAt(10.9f), 0.5f, 1e-3f) << "the original's mesh, scaled, where the copy stands";
    // The copy keeps its scale of 2 in x, so the smaller cube reaches 0.25 × 2 = 0.5 from its
    // centre: 10.4 is on it and 10.6 is beside it.
    SetCube(*copy.GetComponent<MeshCollider>(), 0.25f);
    EXPECT_NEAR(heightAt(10.4f), 0.25f, 1e-3f);
    EXPECT_EQ(heightAt(10.6f), -1.f) << "its new mesh only";
    EXPECT_NEAR(heightAt(0.9f), 0.5f, 1e-3f) << "the original keeps its mesh";
    // Reads the hit left by the call for x 0.9, the latest one.
    EXPECT_EQ(hit.collider, block.GetComponent<MeshCollider>());
}

TEST_F(RaycastTest, AMeshColliderLeavesOutTheTrianglesWithAnIndexOutOfRange) {
    GameObject& floor = GameObject::Create("Floor");
    // A square at height 0 around (0, 0, -20) in two triangles, between triangles that name
    // corners it does not have, and a last one cut short.
    floor.AddComponent<MeshCollider>().SetMesh(
        {{-1.f, 0.f, -21.f}, {1.f, 0.f, -21.f}, {1.f, 0.f, -19.f}, {-1.f, 0.f, -19.f}},
        {0, 2, 1, 0, 8, 2, 0, 3, 2, -1, 1, 2, 0, 1});
    RaycastHit hit;
    auto heightAt = [&](float x, float z) {
        return Physics::Raycast(Ray({x, 5.f, z}, -axis::up), hit) ? hit.point.y : -1.f;
    };
    // The two points lie on opposite sides of the square's diagonal, one in each valid triangle.
    // Finding both shows that a dropped triangle does not shift the grouping of the indices after
    // it.
    EXPECT_NEAR(heightAt(0.5f, -20.5f), 0.f, 1e-3f);
    EXPECT_NEAR(heightAt(-0.5f, -19.5f), 0.f, 1e-3f);
    EXPECT_EQ(heightAt(1.5f, -20.f), -1.f);
}

}  // namespace
}  // namespace platform
