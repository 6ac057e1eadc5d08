#pragma once
// Closed meshes that the engine has no builder for, made as slicer records: a torus (its
// sections are rings and pairs of discs) and an L-shaped prism (its section is concave).

#include <cmath>

#include "mesh_slicing/slicing/MeshInfo.h"

namespace slicing::test {

/// Appends the triangle (a, b, c), turned if needed so that its face points the way of its
/// vertices' normals.
inline void AddOutward(MeshInfo& m, int a, int b, int c) {
    const auto at = [&](int i) { return m.vertices[static_cast<std::size_t>(i)]; };
    const auto n = [&](int i) { return m.normals[static_cast<std::size_t>(i)]; };
    if (glm::dot(glm::cross(at(b) - at(a), at(c) - at(a)), n(a) + n(b) + n(c)) < 0.f) std::swap(b, c);
    m.triangles.insert(m.triangles.end(), {a, b, c});
}

/// A torus around Y through the origin: `major` columns around Y and `minor` rows around the
/// tube; the seams repeat their vertices (one uv each). 2 · major · minor triangles.
inline MeshInfo Torus(float majorRadius, float minorRadius, int major, int minor) {
    MeshInfo m;
    const float tau = 6.2831853f;
    for (int i = 0; i <= major; ++i)
        for (int j = 0; j <= minor; ++j) {
            const float u = static_cast<float>(i) / static_cast<float>(major);
            const float v = static_cast<float>(j) / static_cast<float>(minor);
            const Vector3 around(std::cos(tau * u), 0.f, std::sin(tau * u));
            const Vector3 normal = std::cos(tau * v) * around + Vector3(0.f, std::sin(tau * v), 0.f);
            m.Add(majorRadius * around + minorRadius * normal, {u, v}, normal,
                  {-around.z, 0.f, around.x, 1.f});
        }
    const int row = minor + 1;
    for (int i = 0; i < major; ++i)
        for (int j = 0; j < minor; ++j) {
            const int a = i * row + j, b = a + row, c = b + 1, d = a + 1;
            AddOutward(m, a, b, c);
            AddOutward(m, a, c, d);
        }
    return m;
}

/// An L-shaped prism along Z from -0.5 to 0.5: the L of the corners (0, 0), (2, 0), (2, 1),
/// (1, 1), (1, 2), (0, 2) in XY. Flat faces, each with its own vertices. Volume 3.
inline MeshInfo LPrism() {
    const Vector2 l[6] = {{0.f, 0.f}, {2.f, 0.f}, {2.f, 1.f}, {1.f, 1.f}, {1.f, 2.f}, {0.f, 2.f}};
    MeshInfo m;
    auto corner = [&](const Vector3& p, const Vector3& normal) {
        m.Add(p, {p.x / 2.f, p.y / 2.f}, normal, MeshInfo::CalculateTangent(normal));
        return m.vertexCount() - 1;
    };
    for (int k = 0; k < 6; ++k) {
        const Vector2 a = l[k], b = l[(k + 1) % 6];
        const Vector3 normal(b.y - a.y, a.x - b.x, 0.f);  // the L runs counter-clockwise
        const int a0 = corner({a, -0.5f}, normal), b0 = corner({b, -0.5f}, normal);
        const int b1 = corner({b, 0.5f}, normal), a1 = corner({a, 0.5f}, normal);
        AddOutward(m, a0, b0, b1);
        AddOutward(m, a0, b1, a1);
    }
    // Each end as four triangles over the corners.
    for (float z : {-0.5f, 0.5f}) {
        const Vector3 normal(0.f, 0.f, z * 2.f);
        const int c0 = corner({l[0], z}, normal), c1 = corner({l[1], z}, normal);
        const int c2 = corner({l[2], z}, normal), c3 = corner({l[3], z}, normal);
        const int c4 = corner({l[4], z}, normal), c5 = corner({l[5], z}, normal);
        AddOutward(m, c0, c1, c2);
        AddOutward(m, c0, c2, c3);
        AddOutward(m, c0, c3, c5);
        AddOutward(m, c3, c4, c5);
    }
    m.boundsCenter = {1.f, 1.f, 0.f};
    m.boundsSize = {2.f, 2.f, 1.f};
    return m;
}

}  // namespace slicing::test
