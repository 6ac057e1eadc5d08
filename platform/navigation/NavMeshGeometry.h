#pragma once

#include <vector>

#include "platform/math/Matrix4x4.h"

namespace platform {

/// Triangles in world space that a navigation mesh is baked from. Winding does not matter: a
/// walkable triangle is one that is flat enough, seen from either side.
struct NavMeshGeometry {
    /// Appends triangles (three indices into `positions` each, taken through `toWorld`);
    /// triangles with an index out of range are left out.
    void AddTriangles(const std::vector<Vector3>& positions, const std::vector<int>& indices,
                      const Matrix4x4& toWorld = Matrix4x4(1.f));
    /// Appends the twelve triangles of a box of full edge lengths `size` around `center`.
    void AddBox(const Vector3& center, const Vector3& size, const Matrix4x4& toWorld = Matrix4x4(1.f));
    /// Appends another geometry taken through `toWorld`.
    void Add(const NavMeshGeometry& other, const Matrix4x4& toWorld);
    bool empty() const { return triangles.empty(); }
    bool operator==(const NavMeshGeometry&) const = default;

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace platform
