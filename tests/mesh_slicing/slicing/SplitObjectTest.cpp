/*
 * Checks a cut at two levels: PlaneCut::SplitTriangle on a single triangle with numbers worked out
 * by hand, then SplitObject::Split on whole cubes in a scene. The cube tests step a frame before
 * they split, because a SplitObject that has not started has no mesh record and refuses the cut.
 * The halves are then read from the scene root in creation order. That order depends on the cut:
 * negative first when caps are made, positive first otherwise, so an index into Sliceables() names
 * a side only together with `fill` and whether the plane met the mesh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mesh_slicing/slicing/CutError.h"
#include "mesh_slicing/slicing/PlaneCut.h"
#include "platform/core/SceneTestContext.h"
#include "platform/render/PrimitiveMesh.h"
#include "tests/mesh_slicing/slicing/SliceScene.h"

namespace slicing {
namespace {

using platform::Plane;
using test::DrawnMesh;
using test::MakeSliceable;
using test::Sliceables;

/// The triangle A = (0, 1, 0), B = (-1, -1, 0), C = (1, -1, 0) with vertex A alone above y = 0.
MeshInfo Triangle(float ay = 1.f) {
    // B's normal differs from A's, and C's tangent has the opposite w, so that blending along AB
    // shows whether normals are normalised and blending along AC shows which end the w comes from.
    MeshInfo m;
    m.Add({0.f, ay, 0.f}, {0.5f, 1.f}, {0.f, 0.f, -1.f}, {1.f, 0.f, 0.f, 1.f});
    m.Add({-1.f, -1.f, 0.f}, {0.f, 0.f}, {-1.f, 0.f, 0.f}, {1.f, 0.f, 0.f, 1.f});
    m.Add({1.f, -1.f, 0.f}, {1.f, 0.f}, {0.f, 0.f, -1.f}, {1.f, 0.f, 0.f, -1.f});
    m.triangles = {0, 1, 2};
    return m;
}

// The lone vertex is passed first, then the other two in winding order. The plane halves both
// edges from A, so pos0 is the middle of AB and pos1 the middle of AC.
TEST(SplitTriangle, ACrossingTriangleGivesTwoVerticesAndOneTriangleOnTopAndTwoAndTwoBelow) {
    const MeshInfo source = Triangle();
    MeshInfo top, bottom;
    top.Add(source.vertices[0], source.uvs[0], source.normals[0], source.tangents[0]);
    for (int v : {1, 2}) bottom.Add(source.vertices[v], source.uvs[v], source.normals[v], source.tangents[v]);
    // Maps a source vertex to its index in its own half: A is 0 in `top`, B is 0 and C is 1 in
    // `bottom`. The halves must already hold these vertices in that order, since SplitTriangle
    // appends only the cut points.
    const std::vector<int> newTriangles = {0, 0, 1};
    Vector3 pos0, pos1;
    PlaneCut::SplitTriangle(source, top, bottom, Vector3(0.f), {0.f, 1.f, 0.f}, newTriangles, 0, 1, 2, pos0,
                            pos1);

    EXPECT_EQ(top.vertexCount(), 3);
    EXPECT_EQ(top.triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(bottom.vertexCount(), 4);
    // Below the plane the vertices are B, C, pos0, pos1. The quad is split into (B, C, pos1) and
    // (B, pos1, pos0), which keeps the winding of (A, B, C).
    EXPECT_EQ(bottom.triangles, (std::vector<int>{0, 1, 3, 0, 3, 2}));
    EXPECT_EQ(pos0, Vector3(-0.5f, 0.f, 0.f));
    EXPECT_EQ(pos1, Vector3(0.5f, 0.f, 0.f));
    EXPECT_EQ(top.vertices[1], pos0);
    EXPECT_EQ(bottom.vertices[3], pos1);
    EXPECT_EQ(top.uvs[1], Vector2(0.25f, 0.5f));
    const float s = std::sqrt(0.5f);
    EXPECT_NEAR(glm::length(top.normals[1]), 1.f, 1e-6f) << "blended normals are normalised";
    // The middle of (0, 0, -1) and (-1, 0, 0) is (-0.5, 0, -0.5), which normalises to x = -0.707.
    EXPECT_NEAR(top.normals[1].x, -s, 1e-6f);
    // The tangent is normalised over all four components, then takes the far end's w.
    EXPECT_NEAR(top.tangents[1].x, s, 1e-6f);
    EXPECT_EQ(top.tangents[1].w, 1.f);
    EXPECT_NEAR(top.tangents[2].x, 1.f, 1e-6f) << "(1, 0, 0, 1) to (1, 0, 0, -1) blends to (1, 0, 0, 0)";
    EXPECT_EQ(top.tangents[2].w, -1.f);
}

// A's distance to the plane is 0, so both edges are cut at their very start. `bottom` is left
// without B and C because the test reads only the cut points and the top half.
TEST(SplitTriangle, ALoneVertexOnThePlaneGivesCutPointsAtThatVertex) {
    const MeshInfo source = Triangle(0.f);
    MeshInfo top, bottom;
    top.Add(source.vertices[0], source.uvs[0], source.normals[0], source.tangents[0]);
    Vector3 pos0, pos1;
    PlaneCut::SplitTriangle(source, top, bottom, Vector3(0.f), {0.f, 1.f, 0.f}, {0, 0, 1}, 0, 1, 2, pos0,
                            pos1);
    EXPECT_EQ(pos0, Vector3(0.f));
    EXPECT_EQ(pos1, Vector3(0.f));
    EXPECT_EQ(top.vertices[1], top.vertices[0]) << "the top triangle has no area";
}

/// A unit cube "Cube" at `position`, started.
class SplitObjectTest : public ::testing::Test {
protected:
    // The Step starts the component, which records the mesh that Split() works on.
    SplitObject& Cube(const Vector3& position = platform::axis::zero) {
        SplitObject& s = MakeSliceable("Cube", platform::PrimitiveMesh::Cube(), position);
        ctx_.Step();
        return s;
    }

    // The tolerance of 1e-5 allows for rounding in the cut points. An empty mesh passes, so
    // callers check the vertex count as well.
    static bool AllOnSide(const platform::Mesh& m, float x, float sign) {
        for (const Vector3& v : m.vertices())
            if ((v.x - x) * sign < -1e-5f) return false;
        return true;
    }

    platform::SceneTestContext ctx_;
};

// The plane x = 0.1 crosses the four side faces; each face's two triangles give 3 cut
// vertices per half after merging, and the section is a loop of 8 segments.
constexpr int kHalfVertices = 12 + 4 * 3;
// The end face keeps its 2 triangles. On each of the 4 side faces the cut leaves one triangle
// whole or as a quad and the other as a smaller piece, 3 in all. The 12 original vertices above
// are 4 of the end face and 2 of each side face.
constexpr int kHalfTriangles = 2 + 4 * 3;
constexpr int kCapVertices = 8;
// A fan over a loop of n vertices has n - 2 triangles, here 8 - 2.
constexpr int kCapTriangles = 6;

TEST_F(SplitObjectTest, WithoutCapThePositiveHalfComesFirst) {
    SplitObject& cube = Cube();
    cube.fill = false;
    cube.uvRange = platform::Rect(0.f, 0.f, 0.5f, 0.5f);
    cube.Split(Plane({1.f, 0.f, 0.f}, Vector3(0.1f, 0.f, 0.f)));

    const auto halves = Sliceables();
    ASSERT_EQ(halves.size(), 2u) << "the cut object is gone";
    EXPECT_TRUE(AllOnSide(DrawnMesh(*halves[0]), 0.1f, 1.f));
    EXPECT_TRUE(AllOnSide(DrawnMesh(*halves[1]), 0.1f, -1.f));
    for (SplitObject* half : halves) {
        EXPECT_EQ(half->gameObject().name(), "Cube");
        EXPECT_FALSE(half->fill);
        EXPECT_EQ(half->uvRange, platform::Rect(0.f, 0.f, 0.5f, 0.5f));
        EXPECT_EQ(DrawnMesh(*half).vertexCount(), kHalfVertices);
        EXPECT_EQ(DrawnMesh(*half).triangles().size(), 3u * kHalfTriangles);
        EXPECT_EQ(half->GetComponent<platform::MeshCollider>()->triangles(), DrawnMesh(*half).triangles());
        // Read without a Step after the cut: a half gets its mesh record from Split() itself and
        // does not wait for its first frame.
        EXPECT_EQ(half->meshInfo()->vertices, DrawnMesh(*half).vertices());
    }
}

TEST_F(SplitObjectTest, WithCapTheNegativeHalfComesFirstAndBothAreClosed) {
    // Posed and scaled: the world plane x = 2.2 is the local plane x = 0.1.
    SplitObject& cube = Cube({2.f, 0.f, 0.f});
    // The meshes stay in local space, (2.2 - 2) / 2 = 0.1, so the vertex checks below use 0.1
    // while the scale is expected on the transforms of the halves.
    cube.transform().SetLocalScale({2.f, 3.f, 1.f});
    cube.Split(Plane({1.f, 0.f, 0.f}, Vector3(2.2f, 0.f, 0.f)));

    const auto halves = Sliceables();
    ASSERT_EQ(halves.size(), 2u);
    const Vector3 n{1.f, 0.f, 0.f};
    struct Expect {
        float sign;
        Vector3 capNormal;
        float capTangentW;
    };
    // In creation order: the negative half, whose cap faces along the plane's normal, then the
    // positive half, whose cap faces against it. Each cap thus points out of its half, and the
    // sign of the tangent's w flips with it.
    const Expect expect[] = {{-1.f, n, 1.f}, {1.f, -n, -1.f}};
    for (int h = 0; h < 2; ++h) {
        const platform::Mesh& m = DrawnMesh(*halves[h]);
        EXPECT_TRUE(AllOnSide(m, 0.1f, expect[h].sign)) << h;
        ASSERT_EQ(m.vertexCount(), kHalfVertices + kCapVertices) << h;
        EXPECT_EQ(m.triangles().size(), 3u * (kHalfTriangles + kCapTriangles)) << h;
        EXPECT_EQ(halves[h]->transform().localScale(), Vector3(2.f, 3.f, 1.f));
        // The cap's vertices come last, on the plane.
        for (int v = kHalfVertices; v < m.vertexCount(); ++v) {
            EXPECT_NEAR(m.vertices()[v].x, 0.1f, 1e-5f);
            EXPECT_EQ(m.normals()[v], expect[h].capNormal) << h;
            EXPECT_EQ(m.tangents()[v].w, expect[h].capTangentW) << h;
        }
    }
}

// Sliceables() lists only root objects, so finding both halves there also shows that they are not
// placed under the parent. Their world pose must therefore already include the parent's offset,
// which is why the world position is compared.
TEST_F(SplitObjectTest, TheCopiesStandWhereTheObjectStood) {
    platform::GameObject& parent = platform::GameObject::Create("Parent");
    parent.transform().SetPosition({0.f, 4.f, 0.f});
    SplitObject& cube = Cube({1.f, 0.f, 0.f});
    cube.transform().SetParent(&parent.transform(), false);
    cube.transform().SetLocalEulerAngles({0.f, 90.f, 0.f});
    const Vector3 position = cube.transform().position();
    ctx_.Step();
    cube.Split(Plane({0.f, 1.f, 0.f}, position));
    const auto halves = Sliceables();
    ASSERT_EQ(halves.size(), 2u);
    for (SplitObject* half : halves) {
        EXPECT_LT(glm::distance(half->transform().position(), position), 1e-5f);
        EXPECT_NEAR(half->transform().eulerAngles().y, 90.f, 1e-3f);
    }
}

// The four vertices of the -x face have distance 0 to this plane. Counting them as positive keeps
// all 24 vertices in one half and leaves nothing to cut.
TEST_F(SplitObjectTest, AVertexOnThePlaneIsPositive) {
    SplitObject& cube = Cube();
    cube.fill = false;
    cube.Split(Plane({1.f, 0.f, 0.f}, Vector3(-0.5f, 0.f, 0.f)));  // through the -x face
    const auto halves = Sliceables();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(DrawnMesh(*halves[0]).vertexCount(), 24);
    EXPECT_EQ(DrawnMesh(*halves[1]).vertexCount(), 0);
}

TEST_F(SplitObjectTest, APlaneMissingTheMeshGivesAWholeHalfAndAnEmptyOneWithoutCap) {
    SplitObject& cube = Cube();
    // The whole cube lies below y = 5, on the negative side. With no section there is no cap, and
    // the order falls back to positive first although `fill` was not turned off.
    cube.Split(Plane({0.f, 1.f, 0.f}, Vector3(0.f, 5.f, 0.f)));
    const auto halves = Sliceables();
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_EQ(DrawnMesh(*halves[0]).vertexCount(), 0) << "positive first, as without a cap";
    EXPECT_EQ(DrawnMesh(*halves[1]).vertexCount(), 24);
    EXPECT_EQ(DrawnMesh(*halves[1]).triangles().size(), 36u);
}

TEST_F(SplitObjectTest, AHalfCutAgainKeepsTheFirstBoundsBox) {
    SplitObject& cube = Cube();
    cube.Split(Plane({1.f, 0.f, 0.f}, Vector3(0.1f, 0.f, 0.f)));
    SplitObject& positive = *Sliceables()[1];
    EXPECT_EQ(positive.meshInfo()->boundsSize, Vector3(1.f)) << "not the half's own box";
    // Runs the half's own first frame, after which its record must still hold the inherited box;
    // the pieces' boxes below would show a change.
    ctx_.Step();
    positive.Split(Plane({0.f, 0.f, 1.f}, Vector3(0.f, 0.f, 0.2f)));

    const auto pieces = Sliceables();
    ASSERT_EQ(pieces.size(), 3u);
    // Index 0 is still the negative half of the first cut; the two new pieces were created after
    // it.
    for (SplitObject* piece : {pieces[1], pieces[2]}) {
        EXPECT_EQ(piece->meshInfo()->boundsSize, Vector3(1.f));
        EXPECT_EQ(piece->meshInfo()->boundsCenter, Vector3(0.f));
        // The new cap, at z = 0.2, is projected in the first box: u = x + 0.5, v = y + 0.5
        // (in the half's own box, x from 0.1 to 0.5, u would run from 0 to 1). Fan triangles
        // along one side of the outline have no area and leave their uvs unprojected.
        const platform::Mesh& m = DrawnMesh(*piece);
        int projected = 0;
        for (int v = 0; v < m.vertexCount(); ++v) {
            const bool onCap =
                std::abs(m.vertices()[v].z - 0.2f) < 1e-5f && std::abs(m.normals()[v].z) == 1.f;
            // A projected corner cannot be mistaken for an unprojected one: x is at least 0.1 on
            // this half, so its u is at least 0.6 and never 0.
            if (!onCap || m.uv()[v] == Vector2(0.f)) continue;
            EXPECT_NEAR(m.uv()[v].x, m.vertices()[v].x + 0.5f, 1e-5f);
            EXPECT_NEAR(m.uv()[v].y, m.vertices()[v].y + 0.5f, 1e-5f);
            ++projected;
        }
        // Keeps the loop from passing with nothing checked: at least one cap triangle's worth of
        // corners must have been projected.
        EXPECT_GE(projected, 3);
    }
}

TEST_F(SplitObjectTest, EachCutIsReportedWithItsHalvesBySideAndCopiesReportTheirCuts) {
    SplitObject& cube = Cube();
    std::vector<const SplitObject*> cut;
    SplitObject* positive = nullptr;
    // Set on the first cube only; the second cut below reports through the copy that its half
    // received. The cube stands unscaled at the origin, so the report's plane can be tested
    // directly against the mesh's local vertices.
    cube.onCut = [&](const SplitObject::CutReport& r) {
        cut.push_back(&r.cut);
        positive = &r.positive;
        for (const Vector3& v : DrawnMesh(r.positive).vertices())
            EXPECT_GE(r.plane.GetDistanceToPoint(v), -1e-5f);
        for (const Vector3& v : DrawnMesh(r.negative).vertices())
            EXPECT_LE(r.plane.GetDistanceToPoint(v), 1e-5f);
        EXPECT_GE(r.milliseconds, 0.0);
    };
    cube.Split(Plane({1.f, 0.f, 0.f}, Vector3(0.1f, 0.f, 0.f)));
    ASSERT_EQ(cut, std::vector<const SplitObject*>{&cube});
    // Bound before the second cut, whose report points `positive` at a new half.
    SplitObject& half = *positive;
    ctx_.Step();
    half.Split(Plane({0.f, 0.f, -1.f}, Vector3(0.f, 0.f, 0.2f)));
    EXPECT_EQ(cut, (std::vector<const SplitObject*>{&cube, &half}));
}

// Two ways to fail, with different exceptions: a mesh without tangents gives std::out_of_range
// during the cut, and an object without a record gives CutError. In both cases no half may remain
// in the scene and the original must not be removed.
TEST_F(SplitObjectTest, AFailedCutLeavesTheObjectWhole) {
    auto bare = platform::PrimitiveMesh::Cube();
    bare->SetTangents({});
    SplitObject& noTangents = MakeSliceable("NoTangents", bare);
    SplitObject& notStarted = MakeSliceable("NotStarted", platform::PrimitiveMesh::Cube(), {3.f, 0.f, 0.f});
    // Has to come before the Step, which would otherwise start the component.
    notStarted.SetEnabled(false);  // keeps its record unset
    ctx_.Step();
    const Plane plane({1.f, 0.f, 0.f}, Vector3(0.1f, 0.f, 0.f));
    EXPECT_THROW(noTangents.Split(plane), std::out_of_range);
    EXPECT_THROW(notStarted.Split(plane), CutError);
    EXPECT_EQ(Sliceables().size(), 2u);
    EXPECT_EQ(DrawnMesh(noTangents).vertexCount(), 24);
}

}  // namespace
}  // namespace slicing
