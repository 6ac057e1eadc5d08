/*
 * Exercises the mesh record used for slicing: copying from and to a platform mesh, appending,
 * reversing, deriving a tangent from a normal and projecting uvs from a box. The record keeps
 * parallel lists, one entry per vertex, plus an index list, and several tests check what happens
 * when those lists differ in length. MapperCube depends on the record's bounds as well, so its
 * tests build their input through a helper that sets them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "mesh_slicing/slicing/MeshInfo.h"
#include "platform/render/PrimitiveMesh.h"

namespace slicing {
namespace {

const Vector3 kNormal{0.f, 0.f, 1.f};
const Vector4 kTangent{1.f, 0.f, 0.f, 1.f};

/// A record of the given positions, all with uv zero, normal +z and one tangent.
MeshInfo Record(std::initializer_list<Vector3> positions, std::vector<int> triangles) {
    // Leaves the bounds unset; tests of the box projection go through InUnitBox instead.
    MeshInfo m;
    for (const Vector3& p : positions) m.Add(p, Vector2{0.f}, kNormal, kTangent);
    m.triangles = std::move(triangles);
    return m;
}

TEST(MeshInfo, EmptyRecordIsLeftAsItIs) {
    MeshInfo m;
    // None of these calls may fail or add entries when there are no vertices.
    m.CombineVertices(0.001f);
    m.Reverse();
    m.MapperCube(platform::Rect(0.f, 0.f, 1.f, 1.f));
    EXPECT_TRUE(m.vertices.empty() && m.uvs.empty() && m.normals.empty() && m.tangents.empty() &&
                m.triangles.empty());
    const platform::Mesh mesh = m.GetMesh();
    EXPECT_EQ(mesh.vertexCount(), 0);
    EXPECT_TRUE(mesh.triangles().empty());
}

TEST(MeshInfo, ReadsAWholeMeshAndGivesItBack) {
    const auto cube = platform::PrimitiveMesh::Cube(2.f);
    const MeshInfo m(*cube);
    EXPECT_EQ(m.vertices, cube->vertices());
    EXPECT_EQ(m.uvs, cube->uv());
    EXPECT_EQ(m.tangents, cube->tangents());
    EXPECT_EQ(m.triangles, cube->triangles());
    EXPECT_EQ(m.boundsSize, Vector3(2.f));
    EXPECT_EQ(m.boundsCenter, Vector3(0.f));

    const platform::Mesh back = m.GetMesh();
    EXPECT_EQ(back.vertices(), cube->vertices());
    EXPECT_EQ(back.normals(), cube->normals());
    EXPECT_EQ(back.triangles(), cube->triangles());
}

TEST(MeshInfo, AddingAMeshShiftsItsIndicesPastTheRecordsVertices) {
    // The fourth vertex is used by no triangle. This shows that the shift is the vertex count, 4,
    // and not the highest index plus one, 3.
    MeshInfo m = Record({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2});
    platform::Mesh tri;
    tri.SetVertices({{5, 0, 0}, {6, 0, 0}, {5, 1, 0}});
    tri.SetUVs({{0, 0}, {1, 0}, {0, 1}});
    tri.SetNormals({kNormal, kNormal, kNormal});
    tri.SetTangents({kTangent, kTangent, kTangent});
    tri.SetTriangles({0, 1, 2});
    m.Add(tri);
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 4, 5, 6}));
    EXPECT_EQ(m.vertexCount(), 7);
    // Vertex 6 is the appended mesh's own vertex 2, since 4 + 2 = 6.
    EXPECT_EQ(m.uvs[6], Vector2(0.f, 1.f));

    platform::Mesh bare;  // positions only: its missing attributes stop the append
    bare.SetVertices({{0, 0, 0}});
    EXPECT_THROW(m.Add(bare), std::out_of_range);
}

TEST(MeshInfo, ReverseTwiceRestoresWindingAndNormalsButNotHandedness) {
    // Seven indices make two triples and one left over. Reversing swaps the last two of a triple,
    // so (2, 1, 3) becomes (2, 3, 1).
    MeshInfo m = Record({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {0, 1, 2, 2, 1, 3, 0});
    m.Reverse();
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 2, 1, 2, 3, 1, 0}))
        << "the incomplete last triple is kept as it is";
    EXPECT_EQ(m.normals[3], -kNormal);
    EXPECT_EQ(m.tangents[3], Vector4(1.f, 0.f, 0.f, -1.f));
    m.Reverse();
    EXPECT_EQ(m.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3, 0}));
    EXPECT_EQ(m.normals[3], kNormal);
    EXPECT_EQ(m.tangents[3].w, -1.f) << "w is set to -1, not negated";

    // Four positions now face three normals.
    m.normals.pop_back();  // lists that do not cover every vertex stop at the first missing entry
    EXPECT_THROW(m.Reverse(), std::out_of_range);
}

TEST(MeshInfo, TangentOfAFlatFace) {
    struct Case {
        Vector3 normal;
        Vector4 expected;
    };
    // The length is not that of the normal: doubling (0, 0, 1) to (0, 0, 2) makes the tangent four
    // times as long. Code that needs a unit tangent must normalise it. A zero normal gives a zero
    // direction, and w is 1 throughout.
    const Case cases[] = {
        {{0, 1, 0}, {0, 0, 1, 1}},  // parallel to up: falls back to forward
        {{0, -1, 0}, {0, 0, 1, 1}}, {{0, 0, 1}, {0, 1, 0, 1}},
        {{1, 0, 0}, {0, 1, 0, 1}},  {{0, 0, 2}, {0, 4, 0, 1}},  // not normalised
        {{0, 0, 0}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeshInfo::CalculateTangent(c.normal), c.expected) << c.normal.x << c.normal.y << c.normal.z;
}

/// A triangle in the unit box around (0.5, 0.5, 0.5), so that box places equal positions.
MeshInfo InUnitBox(std::initializer_list<Vector3> corners) {
    // Indexes the first three corners only; callers that pass a fourth set the triangles
    // themselves.
    MeshInfo m = Record(corners, {0, 1, 2});
    m.boundsCenter = Vector3(0.5f);
    m.boundsSize = Vector3(1.f);
    return m;
}

TEST(MeshInfo, MapperCubeProjectsOnTheFaceTheTriangleTurnsToMost) {
    // This winding gives a normal along -z, yet the (x, y) projection is still expected: the axis
    // is chosen by size, not by sign.
    MeshInfo facingZ = InUnitBox({{0.f, 0.f, 0.25f}, {0.f, 1.f, 0.25f}, {0.5f, 0.f, 0.25f}});
    facingZ.MapperCube(platform::Rect(0.5f, 0.f, 0.5f, 2.f));
    EXPECT_EQ(facingZ.uvs[1], Vector2(0.5f, 2.f)) << "(x, y) of the box place, then into the rectangle";
    // The rectangle holds an offset and a size, so the place (0.5, 0) becomes 0.5 + 0.5 * 0.5 =
    // 0.75 across and 0 up.
    EXPECT_EQ(facingZ.uvs[2], Vector2(0.75f, 0.f));

    MeshInfo facingX = InUnitBox({{0.5f, 0.f, 0.f}, {0.5f, 1.f, 0.f}, {0.5f, 0.f, 1.f}});
    facingX.MapperCube(platform::Rect(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(facingX.uvs[1], Vector2(0.f, 1.f)) << "(z, y)";
    EXPECT_EQ(facingX.uvs[2], Vector2(1.f, 0.f));

    MeshInfo facingY = InUnitBox({{0.f, 0.5f, 0.f}, {1.f, 0.5f, 0.f}, {0.f, 0.5f, 1.f}});
    facingY.MapperCube(platform::Rect(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(facingY.uvs[1], Vector2(1.f, 0.f)) << "(x, z)";
    EXPECT_EQ(facingY.uvs[2], Vector2(0.f, 1.f));
}

TEST(MeshInfo, MapperCubeInAFlatBoxGivesFiniteUvs) {
    MeshInfo m = InUnitBox({{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}});
    // With no depth, dividing a z offset by the box size would be 0 / 0, and that NaN must not
    // reach the uvs.
    m.boundsSize.z = 0.f;
    m.boundsCenter.z = 0.f;
    m.MapperCube(platform::Rect(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(m.uvs[1], Vector2(1.f, 0.f));
    EXPECT_EQ(m.uvs[2], Vector2(0.f, 1.f));

    MeshInfo edgeOn = InUnitBox({{0.5f, 0.f, 0.f}, {0.5f, 1.f, 0.f}, {0.5f, 0.f, 1.f}});
    edgeOn.boundsSize.x = 0.f;  // the face turns to the flat axis: its projection loses nothing finite
    edgeOn.MapperCube(platform::Rect(0.f, 0.f, 1.f, 1.f));
    for (const Vector2& uv : edgeOn.uvs) EXPECT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
}

TEST(MeshInfo, MapperCubeOnATiedFaceOnlyMapsTheUvs) {
    // Box-space face normal (1, 1, 0): no axis wins.
    MeshInfo m = InUnitBox({{0.f, 1.f, 0.f}, {1.f, 0.f, 0.f}, {1.f, 0.f, 1.f}});
    // Distinct starting uvs, because with no projection these are the values that go through the
    // rectangle.
    m.uvs = {{0.25f, 0.75f}, {0.5f, 0.5f}, {1.f, 0.f}};
    const auto before = m.uvs;
    // The whole unit rectangle maps a uv to itself, so any change here would reveal a projection.
    m.MapperCube(platform::Rect(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(m.uvs, before);
    m.MapperCube(platform::Rect(0.5f, 0.5f, 0.5f, 0.5f));
    // 0.5 + 0.25 * 0.5 = 0.625 and 0.5 + 0.75 * 0.5 = 0.875.
    EXPECT_EQ(m.uvs[0], Vector2(0.625f, 0.875f));
}

TEST(MeshInfo, MapperCubeGivesMissingUvsAndMapsASharedVertexOncePerTriangle) {
    MeshInfo m = InUnitBox({{0.f, 0.f, 0.5f}, {0.f, 1.f, 0.5f}, {1.f, 0.f, 0.5f}, {1.f, 1.f, 0.5f}});
    m.triangles = {0, 1, 2, 2, 1, 3};
    m.uvs.resize(2, Vector2(9.f));  // fewer uvs than vertices: replaced by zeros first
    m.MapperCube(platform::Rect(0.f, 0.f, 0.5f, 0.5f));
    EXPECT_EQ(m.uvs.size(), 4u);
    // Vertex 3 belongs to the second triangle alone, so its place (1, 1) is halved once.
    EXPECT_EQ(m.uvs[3], Vector2(0.5f, 0.5f));

    // A vertex shared with a later tied triangle goes through the rectangle again.
    MeshInfo twice = InUnitBox({{0.f, 0.f, 0.5f}, {1.f, 0.f, 0.5f}, {0.f, 1.f, 0.5f}, {1.f, 0.f, 1.f}});
    // The order matters: the first triangle projects and maps vertex 2, then the tied one maps the
    // stored result without projecting afresh.
    twice.triangles = {0, 1, 2, 2, 1, 3};  // (0, 1, 0.5), (1, 0, 0.5), (1, 0, 1): box-space normal (1, 1, 0)
    twice.MapperCube(platform::Rect(0.f, 0.f, 0.5f, 0.5f));
    EXPECT_EQ(twice.uvs[2], Vector2(0.f, 0.25f))
        << "projected to (0, 1), halved by the first triangle and again by the second";
}

}  // namespace
}  // namespace slicing
