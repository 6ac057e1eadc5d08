/*
 * Gathers triangles into one vertex list and one index list, moving points to world space as they
 * come in. Boxes and whole geometries both go through AddTriangles, so its index check covers them
 * too.
 */
#include "platform/navigation/NavMeshGeometry.h"

namespace platform {

void NavMeshGeometry::AddTriangles(const std::vector<Vector3>& positions, const std::vector<int>& indices,
                                   const Matrix4x4& toWorld) {
    // Taken before the new vertices go in, to shift the incoming indices: with 8 vertices already
    // held, index 3 becomes 11.
    const int base = static_cast<int>(vertices.size());
    const int count = static_cast<int>(positions.size());
    for (const Vector3& p : positions) vertices.push_back(MultiplyPoint3x4(toWorld, p));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        triangles.insert(triangles.end(), {base + a, base + b, base + c});
    }
}

void NavMeshGeometry::AddBox(const Vector3& center, const Vector3& size, const Matrix4x4& toWorld) {
    std::vector<Vector3> corners;
    const Vector3 half = size * 0.5f;
    // Bit 0 of i picks the side in x, bit 1 in y and bit 2 in z: corner 5 lies at +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners.push_back(
            center + Vector3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z));
    AddTriangles(corners, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                           2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3},
                 toWorld);
}

void NavMeshGeometry::Add(const NavMeshGeometry& other, const Matrix4x4& toWorld) {
    AddTriangles(other.vertices, other.triangles, toWorld);
}

}  // namespace platform
