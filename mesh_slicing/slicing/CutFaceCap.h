#pragma once
// Builders of the flat cap that closes each half over a cut face.

#include <vector>

#include "mesh_slicing/slicing/MeshInfo.h"

namespace slicing {

/// A cap covers the section with triangles that face the way of the plane's normal; its vertices
/// have that normal, one tangent and uvs box-projected in the bounds box of the record being cut
/// and mapped into `uvRange`.
class CutFaceCap {
public:
    /// Message of the CutError raised for fewer than 3 points.
    static constexpr const char* kTooFewPoints = "fewer than 3 points";

    /// Chains the cut segments (`edges` holds their ends, 2k and 2k + 1 for segment k) end to
    /// end into all the outlines they form, and covers the section they bound (see
    /// SectionTriangulator): a single convex outline is fanned from its first point. Joints are
    /// ends at the same place, or failing that within a squared distance below 1e-6; segments
    /// without length are left out, and an outline that does not close is closed by its last
    /// edge. `edges` becomes the outlines' points, each outline turned to face along `normal`
    /// (the plane's unit normal in the record's space) with its first point kept.
    static MeshInfo FastFillCutEdges(std::vector<Vector3>& edges, const Vector3& normal,
                                     const MeshInfo& boundsOf, const platform::Rect& uvRange);
    /// Drops duplicate points and orders the rest by their angle around the first point, from
    /// the direction of the first distinct one, then fans them. Correct for convex sections
    /// whose first two points are neighbours on the outline. `edges` is reordered and shortened.
    static MeshInfo FillCutEdges(std::vector<Vector3>& edges, const Vector3& normal, const MeshInfo& boundsOf,
                                 const platform::Rect& uvRange);

private:
    static void RequireThreePoints(const std::vector<Vector3>& edges);
    static std::vector<std::vector<Vector3>> ChainOutlines(const std::vector<Vector3>& edges);
    static void DropDuplicates(std::vector<Vector3>& points);
    static void OrderAroundFirst(std::vector<Vector3>& points);
    static MeshInfo Cap(const std::vector<Vector3>& points, std::vector<int> triangles, const Vector3& normal,
                        const MeshInfo& boundsOf, const platform::Rect& uvRange);
};

}  // namespace slicing
