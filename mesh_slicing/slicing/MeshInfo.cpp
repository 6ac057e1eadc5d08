/*
 * Edits an indexed triangle mesh held as parallel vertex lists. CombineVertices first records in
 * `survivorOf` which vertex absorbs which, leaving the lists alone, and RemoveMerged then compacts
 * the lists and rewrites the indices in one pass. The bounds play no part in merging or reversing;
 * here only MapperCube reads them, so they must be set before it runs.
 */
#include "mesh_slicing/slicing/MeshInfo.h"

#include <numeric>

#include "mesh_slicing/slicing/SliceVector.h"
#include "mesh_slicing/slicing/VertexGrid.h"

namespace slicing {

MeshInfo::MeshInfo(const platform::Mesh& mesh)
    : vertices(mesh.vertices()),
      triangles(mesh.triangles()),
      uvs(mesh.uv()),
      normals(mesh.normals()),
      tangents(mesh.tangents()),
      boundsSize(mesh.bounds().size),
      boundsCenter(mesh.bounds().center) {}

void MeshInfo::Add(const Vector3& vert, const Vector2& uv, const Vector3& normal, const Vector4& tangent) {
    vertices.push_back(vert);
    uvs.push_back(uv);
    normals.push_back(normal);
    tangents.push_back(tangent);
}

void MeshInfo::Add(const platform::Mesh& mesh) {
    // Taken before the loop grows the lists: with 4 vertices already held, the mesh's index 2
    // becomes 6.
    const int first = vertexCount();
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i)
        Add(mesh.vertices()[i], mesh.uv().at(i), mesh.normals().at(i), mesh.tangents().at(i));
    for (int index : mesh.triangles()) triangles.push_back(index + first);
}

void MeshInfo::Reverse() {
    // Swapping two corners flips the winding, so the normals must be negated along with it.
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) std::swap(triangles[t + 1], triangles[t + 2]);
    for (int j = 0; j < vertexCount(); ++j) {
        normals.at(At(j)) = -normals.at(At(j));
        // Set, not negated: a second Reverse restores winding and normals but leaves w at -1.
        tangents.at(At(j)).w = -1.f;
    }
}

platform::Mesh MeshInfo::GetMesh() const {
    platform::Mesh mesh;
    mesh.SetVertices(vertices);
    mesh.SetUVs(uvs);
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
    mesh.SetTriangles(triangles);
    return mesh;
}

bool MeshInfo::Matches(int a, int i, float r2) const {
    // For unit normals the 0.999 limit allows an angle of about 2.5 degrees, so hard edges stay
    // split.
    return SqrDistance(vertices[At(a)], vertices[At(i)]) < r2 &&
           SqrDistance(uvs.at(At(a)), uvs.at(At(i))) < r2 &&
           glm::dot(normals.at(At(a)), normals.at(At(i))) > 0.999f;
}

std::vector<int> MeshInfo::CombineVertices(float range) {
    const float r2 = range * range;
    // The negated test also catches NaN and a range so small that its square underflows to 0.
    if (!(r2 > 0.f)) {  // every test is strict: nothing can match
        std::vector<int> same(vertices.size());
        std::iota(same.begin(), same.end(), 0);
        return same;
    }
    return CombineVertices(range, VertexGrid(vertices, r2));
}

// Every vertex is tested against every earlier survivor, in index order; the grid only skips
// pairs whose positions are too far apart to match, so the survivors are those of the plain
// pairwise scan. Renumbering happens once at the end instead of after each merge.
std::vector<int> MeshInfo::CombineVertices(float range, const VertexGrid& grid) {
    const float r2 = range * range;
    std::vector<int> survivorOf(vertices.size());
    std::iota(survivorOf.begin(), survivorOf.end(), 0);
    bool merged = false;
    for (int a = 0; a < vertexCount(); ++a) {
        // An absorbed vertex attracts nothing. With range 0.001 and x at 0, 0.0008 and 0.0016, the
        // second merges into the first and the third survives.
        if (survivorOf[At(a)] != a) continue;
        grid.ForEachNear(vertices[At(a)], [&](int i) {
            // Requiring i > a keeps each survivor's index below those it absorbs, which
            // RemoveMerged depends on.
            if (i > a && survivorOf[At(i)] == i && Matches(a, i, r2)) {
                survivorOf[At(i)] = a;
                merged = true;
            }
        });
    }
    return merged ? RemoveMerged(survivorOf) : survivorOf;
}

std::vector<int> MeshInfo::RemoveMerged(const std::vector<int>& survivorOf) {
    const int count = vertexCount();
    std::vector<int> newIndex(survivorOf.size());
    MeshInfo kept;
    for (int v = 0; v < count; ++v) {
        const int s = survivorOf[At(v)];
        if (s != v) {
            // The survivor comes earlier, so its new index is already known: survivorOf {0, 1, 0,
            // 3} gives {0, 1, 0, 2}.
            newIndex[At(v)] = newIndex[At(s)];
            continue;
        }
        newIndex[At(v)] = kept.vertexCount();
        kept.Add(vertices[At(v)], uvs.at(At(v)), normals.at(At(v)), tangents.at(At(v)));
    }
    const int removed = count - kept.vertexCount();
    for (int& index : triangles) {
        // An index past the end stays past the end: with 4 vertices and 1 removed, 4 becomes 3,
        // the new count.
        if (index >= count)
            index -= removed;
        else if (index >= 0)
            index = newIndex[At(index)];
    }
    vertices = std::move(kept.vertices);
    uvs = std::move(kept.uvs);
    normals = std::move(kept.normals);
    tangents = std::move(kept.tangents);
    return newIndex;
}

Vector4 MeshInfo::CalculateTangent(const Vector3& normal) {
    Vector3 t = glm::cross(normal, platform::axis::up);
    // A normal parallel to up gives a zero cross product, so forward takes over.
    if (platform::Approximately(t, platform::axis::zero)) t = glm::cross(normal, platform::axis::forward);
    // For a unit normal this is the part of the chosen axis that lies in the face.
    return {glm::cross(t, normal), 1.f};
}

void MeshInfo::MapperCube(const platform::Rect& range) {
    if (uvs.size() < vertices.size()) uvs.assign(vertices.size(), Vector2{0.f});
    if (triangles.size() < 3) return;
    // A box flat along an axis (a flat source mesh) puts every point in its middle there.
    auto boxPlace = [this](int index) {
        // Measured from the box's minimum corner, so points inside the box divide to 0..1.
        const Vector3 offset = vertices.at(At(index)) - boundsCenter + 0.5f * boundsSize;
        Vector3 q;
        for (int axis = 0; axis < 3; ++axis)
            q[axis] = boundsSize[axis] != 0.f ? offset[axis] / boundsSize[axis] : 0.5f;
        return q;
    };
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int corner[3] = {triangles[t], triangles[t + 1], triangles[t + 2]};
        const Vector3 q[3] = {boxPlace(corner[0]), boxPlace(corner[1]), boxPlace(corner[2])};
        // Taken in box space, so proportions matter: in a 10 x 1 x 1 box, a face leaning equally
        // to x and z projects along x.
        const Vector3 f = glm::cross(q[0] - q[1], q[2] - q[1]);
        const float ax = std::abs(f.x), ay = std::abs(f.y), az = std::abs(f.z);
        for (int k = 0; k < 3; ++k) {
            Vector2& uv = uvs.at(At(corner[k]));
            if (ax > ay && ax > az)
                uv = {q[k].z, q[k].y};
            else if (ay > ax && ay > az)
                uv = {q[k].x, q[k].z};
            else if (az > ax && az > ay)
                uv = {q[k].x, q[k].y};
        }
        for (int k = 0; k < 3; ++k) {
            Vector2& uv = uvs.at(At(corner[k]));
            uv = {range.x + range.width * uv.x, range.y + range.height * uv.y};
        }
    }
}

}  // namespace slicing
