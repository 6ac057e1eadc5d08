#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Vector.h"
#include "platform/render/CombineInstance.h"

namespace platform {

/// Triangle geometry: vertex positions with optional parallel attributes (first uv channel,
/// normals, tangents) and index lists, one per sub-mesh (a renderer draws sub-mesh i with its
/// material i). Front faces: cross(b - a, c - a) points out of the face, which in this
/// left-handed space is clockwise seen from the front. Meshes are shared between filters and
/// colliders through std::shared_ptr.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    /// x, y, z: direction of increasing u; w: handedness, bitangent = cross(normal, xyz) * w.
    const std::vector<Vector4>& tangents() const { return tangents_; }

    /// Positions; set them before the attributes and the triangles that refer to them.
    void SetVertices(std::vector<Vector3> vertices);
    /// Each attribute has one entry per vertex, or none. Throws std::invalid_argument otherwise.
    void SetUVs(std::vector<Vector2> uv);
    void SetNormals(std::vector<Vector3> normals);
    void SetTangents(std::vector<Vector4> tangents);

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Every sub-mesh's indices, sub-mesh 0 first.
    std::vector<int> triangles() const;
    /// [Limit: 0 <= subMesh < subMeshCount()]
    const std::vector<int>& GetTriangles(int subMesh) const;
    /// Replaces the indices of one sub-mesh (adding sub-meshes up to it) and recomputes the
    /// bounds. Throws std::invalid_argument when the count is not a multiple of 3 or an index
    /// lies outside [0, vertexCount()).
    void SetTriangles(std::vector<int> indices, int subMesh = 0);

    /// The box around every vertex, in the mesh's own space.
    const Bounds& bounds() const { return bounds_; }
    void RecalculateBounds();

    /// Replaces this mesh by the parts, each placed by its matrix (normals and tangents turned
    /// with it). With `mergeSubMeshes` all triangles form one sub-mesh; otherwise every
    /// sub-mesh of every part stays a sub-mesh of its own. An attribute that only some parts
    /// have is filled with zeros for the others. Bounds are recomputed.
    void CombineMeshes(std::span<const CombineInstance> parts, bool mergeSubMeshes = true);

private:
    template <class T>
    void SetAttribute(std::vector<T>& target, std::vector<T> values, const char* what);

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<std::vector<int>> subMeshes_;
    Bounds bounds_;
};

}  // namespace platform
