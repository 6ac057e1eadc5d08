/*
 * Checks the generated meshes by geometry instead of by stored vertex lists. The table of closed
 * shapes feeds the tests for watertightness, winding, volume, unit attributes and tangent
 * directions; the flat plane is open and has no volume, so it gets its own winding test and joins
 * only the attribute test. Weld lets vertices that are repeated along seams count as one point,
 * and ExpectBounds compares the extents of a mesh centred on the origin.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "platform/render/PrimitiveMesh.h"

namespace platform {
namespace {

struct Shape {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> build;
    float volume;  // of the ideal shape; the tessellation is a little smaller
    Vector3 size;
};

constexpr float kPi = 3.14159265f;

// Capsule height includes both caps: radius 0.5 and height 2 leave a cylinder of length 1, so the
// volume is 0.785 + 0.524 = 1.309. With height 1 that cylinder vanishes and only the sphere
// remains, a case where a band of zero height would show up as collapsed triangles.
const Shape kClosedShapes[] = {
    {"cube", [] { return PrimitiveMesh::Cube(2.f); }, 8.f, {2.f, 2.f, 2.f}},
    {"sphere", [] { return PrimitiveMesh::Sphere(0.5f, 32, 24); }, 4.f / 3.f * kPi * 0.125f, {1.f, 1.f, 1.f}},
    {"capsule",
     [] { return PrimitiveMesh::Capsule(0.5f, 2.f, 32, 12); },
     kPi * 0.25f * 1.f + 4.f / 3.f * kPi * 0.125f,
     {1.f, 2.f, 1.f}},
    {"round capsule",
     [] { return PrimitiveMesh::Capsule(0.5f, 1.f, 32, 12); },
     4.f / 3.f * kPi * 0.125f,
     {1.f, 1.f, 1.f}},
    {"cylinder", [] { return PrimitiveMesh::Cylinder(0.5f, 2.f, 48); }, kPi * 0.25f * 2.f, {1.f, 2.f, 1.f}},
};

using Key = std::tuple<long, long, long>;
// Rounds a position to a grid of 0.0001, so 0.5 becomes 5000, and tiny differences such as 1e-8
// against -1e-8 both become 0. Points closer together than the grid can merge, so shapes must be
// much coarser than that.
Key Weld(const Vector3& p) {
    const auto q = [](float v) { return std::lround(v * 1e4f); };
    return {q(p.x), q(p.y), q(p.z)};
}

void ExpectBounds(const Mesh& mesh, const Vector3& size) {
    EXPECT_NEAR(glm::length(mesh.bounds().center), 0.f, 1e-4f);
    EXPECT_NEAR(mesh.bounds().size.x, size.x, 1e-4f);
    EXPECT_NEAR(mesh.bounds().size.y, size.y, 1e-4f);
    EXPECT_NEAR(mesh.bounds().size.z, size.z, 1e-4f);
}

TEST(PrimitiveMesh, ClosedShapesAreWatertightAndFaceOutwards) {
    for (const Shape& shape : kClosedShapes) {
        SCOPED_TRACE(shape.name);
        const auto mesh = shape.build();
        const auto& v = mesh->vertices();
        const std::vector<int> tris = mesh->triangles();
        ASSERT_FALSE(tris.empty());

        // Seams repeat vertices, so weld by position: then every directed edge must meet its
        // reverse exactly once, and no triangle may collapse.
        std::map<Key, int> ids;
        // emplace leaves an existing entry alone and returns it, so a repeated position gets its
        // first id back and a new one gets the next number, counting from 0.
        const auto id = [&](int i) {
            return ids.emplace(Weld(v[static_cast<std::size_t>(i)]), ids.size()).first->second;
        };
        // Counts each directed edge. Two neighbours with the same winding run along their shared
        // edge in opposite directions, so {a, b} from one is matched by {b, a} from the other.
        std::map<std::pair<int, int>, int> edges;
        float volume = 0.f;
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const int a = id(tris[t]), b = id(tris[t + 1]), c = id(tris[t + 2]);
            ASSERT_TRUE(a != b && b != c && a != c) << "degenerate triangle " << t / 3;
            ++edges[{a, b}];
            ++edges[{b, c}];
            ++edges[{c, a}];
            const Vector3 &pa = v[static_cast<std::size_t>(tris[t])],
                          &pb = v[static_cast<std::size_t>(tris[t + 1])],
                          &pc = v[static_cast<std::size_t>(tris[t + 2])];
            const Vector3 face = glm::cross(pb - pa, pc - pa);
            // Adds the signed volume of the tetrahedron from the origin to this triangle. For the
            // cube of edge 2 each face gives 4 * 1 / 3, and six of them make 8; with inward
            // winding the sum would be -8 and fail the lower limit.
            volume += glm::dot(pa, glm::cross(pb, pc)) / 6.f;
            for (int corner : {tris[t], tris[t + 1], tris[t + 2]})
                EXPECT_GT(glm::dot(face, mesh->normals()[static_cast<std::size_t>(corner)]), 0.f)
                    << "triangle " << t / 3 << " is wound against its normals";
        }
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1) << "edge used twice in one direction";
            EXPECT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge";
        }
        EXPECT_GT(volume, shape.volume * 0.97f) << "cross(b - a, c - a) must point outwards";
        // Flat facets with their corners on a curved surface lie inside it, so the mesh may not
        // exceed the ideal volume beyond float rounding.
        EXPECT_LE(volume, shape.volume * 1.0001f);

        // Works because these shapes are convex and centred on the origin: the position of a
        // surface point then has a positive part along its outward normal.
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_GT(glm::dot(mesh->normals()[i], v[i]), 0.f) << "normal " << i;
        ExpectBounds(*mesh, shape.size);
    }
}

TEST(PrimitiveMesh, EveryVertexHasUnitAttributes) {
    std::vector<std::pair<std::string, std::shared_ptr<Mesh>>> meshes;
    for (const Shape& shape : kClosedShapes) meshes.emplace_back(shape.name, shape.build());
    meshes.emplace_back("plane", PrimitiveMesh::Plane());
    for (const auto& [name, mesh] : meshes) {
        SCOPED_TRACE(name);
        const auto n = static_cast<std::size_t>(mesh->vertexCount());
        ASSERT_EQ(mesh->uv().size(), n);
        ASSERT_EQ(mesh->normals().size(), n);
        ASSERT_EQ(mesh->tangents().size(), n);
        for (std::size_t i = 0; i < n; ++i) {
            const Vector3 normal = mesh->normals()[i];
            const Vector4 t = mesh->tangents()[i];
            EXPECT_NEAR(glm::length(normal), 1.f, 1e-4f);
            EXPECT_NEAR(glm::length(Vector3(t)), 1.f, 1e-4f);
            EXPECT_NEAR(glm::dot(normal, Vector3(t)), 0.f, 1e-4f);
            // w holds only the handedness, the sign applied to cross(normal, tangent) to get the
            // bitangent.
            EXPECT_TRUE(t.w == 1.f || t.w == -1.f);
            EXPECT_GE(mesh->uv()[i].x, 0.f);
            EXPECT_LE(mesh->uv()[i].x, 1.f);
            EXPECT_GE(mesh->uv()[i].y, 0.f);
            EXPECT_LE(mesh->uv()[i].y, 1.f);
        }
    }
}

TEST(PrimitiveMesh, TangentsFollowTheTextureDirections) {
    // Along every triangle edge, the change in u must agree with the tangent and the change
    // in v with the bitangent cross(normal, tangent) * w.
    for (const Shape& shape : kClosedShapes) {
        SCOPED_TRACE(shape.name);
        const auto mesh = shape.build();
        const std::vector<int> tris = mesh->triangles();
        for (std::size_t t = 0; t < tris.size(); t += 3) {
            const auto a = static_cast<std::size_t>(tris[t]), b = static_cast<std::size_t>(tris[t + 1]);
            const Vector3 edge = mesh->vertices()[b] - mesh->vertices()[a];
            const Vector2 duv = mesh->uv()[b] - mesh->uv()[a];
            const Vector4 tan = mesh->tangents()[a];
            const Vector3 bitangent = glm::cross(mesh->normals()[a], Vector3(tan)) * tan.w;
            // Looks only at edges along which u changes and v does not, since a slanted edge would
            // mix both directions. Multiplying by duv.x makes the sign independent of the way the
            // edge runs: against u both factors are negative and the product is still positive.
            if (std::abs(duv.x) > 1e-3f && std::abs(duv.y) < 1e-5f) {
                EXPECT_GT(glm::dot(edge, Vector3(tan)) * duv.x, 0.f);
            }
            if (std::abs(duv.y) > 1e-3f && std::abs(duv.x) < 1e-5f) {
                EXPECT_GT(glm::dot(edge, bitangent) * duv.y, 0.f);
            }
        }
    }
}

TEST(PrimitiveMesh, PlaneFacesUp) {
    const auto plane = PrimitiveMesh::Plane(4.f, 2.f);
    const std::vector<int> tris = plane->triangles();
    ASSERT_EQ(tris.size(), 6u);
    for (std::size_t t = 0; t < tris.size(); t += 3) {
        const auto& v = plane->vertices();
        const Vector3 face =
            glm::cross(v[static_cast<std::size_t>(tris[t + 1])] - v[static_cast<std::size_t>(tris[t])],
                       v[static_cast<std::size_t>(tris[t + 2])] - v[static_cast<std::size_t>(tris[t])]);
        // Only the sign matters: the cross product of two edges points up when the corners run
        // counter-clockwise seen from above.
        EXPECT_GT(face.y, 0.f);
    }
    ExpectBounds(*plane, {4.f, 0.f, 2.f});
    // Height 0.5 is less than twice the radius, 1.0, so the two caps would not fit.
    EXPECT_DEATH(PrimitiveMesh::Capsule(0.5f, 0.5f), "PrimitiveMesh: capsule needs radius > 0, height >= 2");
}

}  // namespace
}  // namespace platform
