#pragma once
// The slicer's editable mesh: parallel vertex lists and triangle indices in the local space of
// the object being cut, with the bounds box that the cap's texture projection works in.

#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector.h"
#include "platform/render/Mesh.h"

namespace slicing {

class VertexGrid;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

/// One mesh held as lists that the cut edits in place. `vertices`, `uvs`, `normals` and
/// `tangents` are parallel (entry i of each belongs to vertex i); `triangles` holds three
/// indices per triangle (an incomplete last triple is ignored). Operations read the lists
/// with checked access: lists of different lengths or an index outside them raise
/// std::out_of_range at that access, keeping the edits made before it.
class MeshInfo {
public:
    /// Five empty lists; bounds zero.
    MeshInfo() = default;
    /// The mesh's positions, every index of every sub-mesh, first uv channel, normals,
    /// tangents and bounds.
    explicit MeshInfo(const platform::Mesh& mesh);

    /// Appends one vertex to the four vertex lists; `triangles` is untouched.
    void Add(const Vector3& vert, const Vector2& uv, const Vector3& normal, const Vector4& tangent);
    /// Appends a whole mesh: its vertices, and its indices shifted by the old vertex count.
    void Add(const platform::Mesh& mesh);
    /// Turns the record inside out: swaps each triangle's second and third index, negates
    /// every normal and sets every tangent's w to -1 (x, y, z kept).
    void Reverse();
    /// A new mesh with the lists set in the order positions, uvs, normals, tangents, indices.
    platform::Mesh GetMesh() const;
    /// Merges each vertex into the first earlier vertex that survived and lies within `range`
    /// in position and uv (squared distances below range * range) with a normal dot product
    /// above 0.999; the survivor keeps its own attributes and indices are renumbered.
    /// Merging is not transitive. Returns, for each vertex before the merge, its index after it.
    /// [Units: m and uv]
    std::vector<int> CombineVertices(float range);
    /// The same with `near`, a grid of the current positions at that range (range > 0), which
    /// the caller may go on using.
    std::vector<int> CombineVertices(float range, const VertexGrid& near);
    /// A tangent (w = 1, not normalised) for a flat face with this normal.
    static Vector4 CalculateTangent(const Vector3& normal);
    /// Box-projects each triangle's corners through the bounds box onto the plane its face
    /// turns to most, then maps the uvs into `range` (x + width * u, y + height * v). Along an
    /// axis where the box has no size, every corner is placed in its middle (0.5).
    void MapperCube(const platform::Rect& range);

    int vertexCount() const { return static_cast<int>(vertices.size()); }

    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Vector2> uvs;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    /// Size and centre of the box that MapperCube projects in; no operation recomputes them.
    Vector3 boundsSize{0.f};
    Vector3 boundsCenter{0.f};

private:
    bool Matches(int a, int i, float r2) const;
    std::vector<int> RemoveMerged(const std::vector<int>& survivorOf);
    static std::size_t At(int index) { return static_cast<std::size_t>(index); }
};

}  // namespace slicing
