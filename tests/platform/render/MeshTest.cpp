/*
 * Checks mesh data and the two components that use it. Meshes are built from small vertex lists,
 * combined through matrices and compared with positions worked out by hand, and bad data must stop
 * the program with a message. The component tests copy an object and then change the copy, to show
 * what is shared between the two and what belongs to one of them.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace platform {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

/// One triangle in the XY plane facing -Z, with all attributes.
Mesh Triangle() {
    Mesh m("tri");
    // Vertices come first, because UVs are checked against their number and triangle indices
    // against their range.
    m.SetVertices({{0.f, 0.f, 0.f}, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}});
    m.SetUVs({{0.f, 0.f}, {0.f, 1.f}, {1.f, 0.f}});
    m.SetNormals({-axis::forward, -axis::forward, -axis::forward});
    m.SetTangents({{1.f, 0.f, 0.f, -1.f}, {1.f, 0.f, 0.f, -1.f}, {1.f, 0.f, 0.f, -1.f}});
    m.SetTriangles({0, 1, 2});
    return m;
}

TEST(Mesh, CombiningPlacesEachPartByItsMatrix) {
    const Mesh a = Triangle();
    Mesh b = Triangle();
    // Reuses the same three vertices in reverse order, so the part has more triangles but no more
    // vertices.
    b.SetTriangles({0, 2, 1}, 1);  // a second sub-mesh
    // Scale applies first, then the yaw, then the move. Vertex (0, 1, 0) becomes (0, 2, 0), is
    // left there by the yaw and ends at (0, 2, 5).
    const Matrix4x4 moved = TRS({0.f, 0.f, 5.f}, rotation::Euler(0.f, 90.f, 0.f), {2.f, 2.f, 2.f});
    const CombineInstance parts[] = {{&a, Matrix4x4(1.f)}, {&b, moved}};

    Mesh merged;
    merged.CombineMeshes(parts);
    ASSERT_EQ(merged.vertexCount(), 6);
    EXPECT_EQ(merged.subMeshCount(), 1);
    // The second part's indices move up by 3, the vertex count of the first: 0, 2, 1 becomes 3, 5,
    // 4.
    EXPECT_EQ(merged.triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5, 3, 5, 4}));
    ExpectNear(merged.vertices()[4], {0.f, 2.f, 5.f});
    ExpectNear(merged.vertices()[5], {0.f, 0.f, 3.f});  // x turned onto -z by the yaw, doubled by the scale
    // Directions are turned but neither moved nor doubled: the normal along -z becomes -x with
    // length 1.
    ExpectNear(merged.normals()[3], {-1.f, 0.f, 0.f});
    ExpectNear(Vector3(merged.tangents()[3]), {0.f, 0.f, -1.f});
    // The fourth component is a sign, not part of the direction, so it passes through unchanged.
    EXPECT_EQ(merged.tangents()[3].w, -1.f);
    EXPECT_EQ(merged.uv()[5], Vector2(1.f, 0.f));
    // Read without a call to RecalculateBounds, so combining has to set the bounds itself. The 1
    // in x comes from the first part, the 2 and 5 from the second.
    ExpectNear(merged.bounds().min(), {0.f, 0.f, 0.f});
    ExpectNear(merged.bounds().max(), {1.f, 2.f, 5.f});

    Mesh split;
    // Without merging, the sub-meshes stay apart: one from the first part and two from the second.
    // Their indices are still shifted.
    split.CombineMeshes(parts, false);
    ASSERT_EQ(split.subMeshCount(), 3);
    EXPECT_EQ(split.GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(split.GetTriangles(2), (std::vector<int>{3, 5, 4}));
}

TEST(Mesh, CombiningFillsAttributesThatOnlySomePartsHave) {
    const Mesh full = Triangle();
    Mesh bare;
    bare.SetVertices({{0.f, 0.f, 0.f}, {1.f, 1.f, 1.f}, {2.f, 0.f, 0.f}});
    bare.SetTriangles({0, 1, 2});
    Mesh out;
    // The part without attributes goes first, so its gap must be filled with three entries for the
    // other part's to line up with vertices 3 to 5.
    const CombineInstance parts[] = {{&bare, Matrix4x4(1.f)}, {&full, Matrix4x4(1.f)}};
    out.CombineMeshes(parts);
    ASSERT_EQ(out.uv().size(), 6u);
    ASSERT_EQ(out.normals().size(), 6u);
    EXPECT_EQ(out.uv()[0], Vector2(0.f));
    EXPECT_EQ(out.normals()[4], -axis::forward);

    // A mesh may combine parts that include itself.
    const CombineInstance self[] = {{&out, Matrix4x4(1.f)},
                                    {&out, TRS({1.f, 0.f, 0.f}, rotation::identity, axis::one)}};
    // Source and target are the same mesh, so the parts must be read before the result replaces
    // them. 6 + 6 vertices give 12, and the last index becomes 5 + 6 = 11.
    out.CombineMeshes(self);
    EXPECT_EQ(out.vertexCount(), 12);
    EXPECT_EQ(out.triangles().back(), 11);
}

TEST(Mesh, RejectsInconsistentData) {
    Mesh m = Triangle();
    EXPECT_DEATH(m.SetTriangles({0, 1}), "2 triangle indices is not a multiple of 3");
    // Three vertices allow the indices 0 to 2, so the upper end of the range in the message is
    // excluded.
    EXPECT_DEATH(m.SetTriangles({0, 1, 3}), "triangle index 3 outside 0..3");
    EXPECT_DEATH(m.SetTriangles({0, 1, -1}), "triangle index -1 outside 0..3");
    EXPECT_DEATH(m.SetUVs({{0.f, 0.f}}), "1 uv for 3 vertices");
    EXPECT_DEATH(m.GetTriangles(1), "no sub-mesh 1");
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 1, 2}));
    // An empty list removes the attribute and is exempt from the rule of one entry per vertex.
    m.SetUVs({});
    EXPECT_TRUE(m.uv().empty());
}

TEST(Mesh, BoundsFollowTheVertices) {
    Mesh m;
    EXPECT_EQ(m.bounds().size, Vector3(0.f));
    m.SetVertices({{-1.f, 2.f, 0.f}, {3.f, -2.f, 1.f}});
    m.RecalculateBounds();
    // The centre is midway between the extremes, (-1 + 3) / 2 = 1 in x, and the size is their
    // difference, 3 - (-1) = 4.
    ExpectNear(m.bounds().center, {1.f, 0.f, 0.5f});
    ExpectNear(m.bounds().size, {4.f, 4.f, 1.f});
}

TEST(MeshFilter, OwnMeshIsACopyThatLeavesTheSharedOneAlone) {
    SceneTestContext ctx;
    const auto shared = PrimitiveMesh::Cube();
    GameObject& a = GameObject::Create("a");
    auto& filter = a.AddComponent<MeshFilter>();
    filter.SetSharedMesh(shared);

    GameObject& b = Instantiate(a);
    auto& copy = *b.GetComponent<MeshFilter>();
    EXPECT_EQ(copy.sharedMesh(), shared) << "a copy draws the same mesh";

    // The first call to mesh() gives this filter a mesh of its own. Emptying it must not touch the
    // cube that the other filter still draws, with 6 faces of 4 vertices.
    Mesh& own = copy.mesh();
    own.SetVertices({});
    EXPECT_NE(copy.sharedMesh(), shared);
    EXPECT_EQ(shared->vertexCount(), 24);
    EXPECT_EQ(&copy.mesh(), &own) << "the own mesh is made once";

    auto replacement = std::make_shared<Mesh>("cut");
    filter.SetMesh(replacement);
    // A mesh handed over with SetMesh already counts as the filter's own, so mesh() returns that
    // very object and makes no copy.
    EXPECT_EQ(&filter.mesh(), replacement.get());
}

TEST(MeshRenderer, CopiesOwnTheirMaterials) {
    SceneTestContext ctx;
    GameObject& a = GameObject::Create("box");
    a.AddComponent<MeshRenderer>(std::vector<Material>{{"shell", Color::White()}, {"tint", Color::White()}});
    GameObject& b = Instantiate(a);
    // Materials are held by value in the renderer, so painting the copy's second one red leaves
    // the original white.
    b.GetComponent<MeshRenderer>()->materials[1].color = Color::Red();
    EXPECT_EQ(a.GetComponent<MeshRenderer>()->materials[1].color, Color::White());
    // material() is the first entry of the list, which is why a renderer with an empty list has
    // none to return and stops the program.
    EXPECT_EQ(b.GetComponent<MeshRenderer>()->material().name, "shell");
    auto& empty = GameObject::Create("empty").AddComponent<MeshRenderer>();
    EXPECT_DEATH(empty.material(), "MeshRenderer on 'empty' has no material");
}

}  // namespace
}  // namespace platform
