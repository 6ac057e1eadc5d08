/*
 * Stores triangle geometry and checks it as it is set, so attribute and index counts are measured
 * against the vertices present at that moment. Positions therefore come first, then attributes and
 * triangles. SetTriangles and CombineMeshes refresh the bounds themselves, while SetVertices
 * leaves them as they were.
 */
#include "platform/render/Mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include "platform/base/Assert.h"

namespace platform {

void Mesh::SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
void Mesh::SetUVs(std::vector<Vector2> uv) { SetAttribute(uv_, std::move(uv), "uv"); }
void Mesh::SetNormals(std::vector<Vector3> normals) { SetAttribute(normals_, std::move(normals), "normals"); }
void Mesh::SetTangents(std::vector<Vector4> tangents) {
    SetAttribute(tangents_, std::move(tangents), "tangents");
}

template <class T>
void Mesh::SetAttribute(std::vector<T>& target, std::vector<T> values, const char* what) {
    // An empty vector passes for any vertex count and removes the attribute.
    PLATFORM_ASSERT(values.empty() || values.size() == vertices_.size(),
                    "Mesh '" + name_ + "': " + std::to_string(values.size()) + " " + what + " for " +
                        std::to_string(vertices_.size()) + " vertices");
    target = std::move(values);
}

std::vector<int> Mesh::triangles() const {
    std::vector<int> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

const std::vector<int>& Mesh::GetTriangles(int subMesh) const {
    PLATFORM_ASSERT(subMesh >= 0 && subMesh < subMeshCount(),
                    "Mesh '" + name_ + "': no sub-mesh " + std::to_string(subMesh));
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    PLATFORM_ASSERT(subMesh >= 0, "Mesh '" + name_ + "': no sub-mesh " + std::to_string(subMesh));
    PLATFORM_ASSERT(indices.size() % 3 == 0, "Mesh '" + name_ + "': " + std::to_string(indices.size()) +
                                                 " triangle indices is not a multiple of 3");
    // All indices are checked before anything is stored, so a bad one leaves the old triangles in
    // place.
    for (int i : indices)
        PLATFORM_ASSERT(i >= 0 && i < vertexCount(), "Mesh '" + name_ + "': triangle index " +
                                                         std::to_string(i) + " outside 0.." +
                                                         std::to_string(vertexCount()));
    // Sub-meshes skipped over are created empty: setting number 2 on a mesh that has only number 0
    // gives three, with number 1 holding no triangles.
    if (subMesh >= subMeshCount()) subMeshes_.resize(static_cast<std::size_t>(subMesh) + 1);
    subMeshes_[static_cast<std::size_t>(subMesh)] = std::move(indices);
    RecalculateBounds();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes) {
    bool anyUv = false, anyNormals = false, anyTangents = false;
    // Every part must have a mesh, since it is dereferenced here. This pass settles which
    // attributes the result has before any vertex is written, so that each one ends up with an
    // entry per vertex.
    for (const CombineInstance& part : parts) {
        anyUv |= !part.mesh->uv_.empty();
        anyNormals |= !part.mesh->normals_.empty();
        anyTangents |= !part.mesh->tangents_.empty();
    }
    // The result is built in locals and moved in at the end, so this mesh may itself be one of the
    // parts.
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<std::vector<int>> subMeshes;
    if (mergeSubMeshes) subMeshes.emplace_back();

    for (const CombineInstance& part : parts) {
        const Mesh& m = *part.mesh;
        // Shifts the part's indices past the vertices already written: after a first part of 4
        // vertices, index 2 of the second part becomes 6.
        const int base = static_cast<int>(vertices.size());
        const glm::mat3 linear(part.transform);
        // The inverse transpose keeps normals perpendicular under uneven scale. With x scaled by
        // 2, normal (1, 1, 0) turns into (0.5, 1, 0), still at right angles to the surface
        // direction (1, -1, 0), which becomes (2, -1, 0). The matrix must be invertible.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
        for (int i = 0; i < m.vertexCount(); ++i) {
            const auto at = static_cast<std::size_t>(i);
            vertices.push_back(MultiplyPoint3x4(part.transform, m.vertices_[at]));
            if (anyUv) uv.push_back(m.uv_.empty() ? Vector2{0.f} : m.uv_[at]);
            if (anyNormals)
                normals.push_back(m.normals_.empty() ? Vector3{0.f}
                                                     : Normalize(normalMatrix * m.normals_[at]));
            if (anyTangents) {
                const Vector4 t = m.tangents_.empty() ? Vector4{0.f} : m.tangents_[at];
                // Tangents lie in the surface, so they follow the plain linear part; w is carried
                // over unchanged.
                tangents.emplace_back(Normalize(linear * Vector3(t)), t.w);
            }
        }
        for (const auto& source : m.subMeshes_) {
            if (!mergeSubMeshes) subMeshes.emplace_back();
            for (int index : source) subMeshes.back().push_back(base + index);
        }
    }
    vertices_ = std::move(vertices);
    uv_ = std::move(uv);
    normals_ = std::move(normals);
    tangents_ = std::move(tangents);
    subMeshes_ = std::move(subMeshes);
    RecalculateBounds();
}

}  // namespace platform
