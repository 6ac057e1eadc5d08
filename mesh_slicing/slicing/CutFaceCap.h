#pragma once
// Builders of the flat cap that closes each half over a cut face.

#include <vector>

#include "mesh_slicing/slicing/MeshInfo.h"

namespace slicing {

/// A cap is a fan from its first point, with the plane's normal, one tangent and uvs
/// box-projected in the bounds box of the record being cut and mapped into `uvRange`.
class CutFaceCap {
public:
    /// Message of the CutError raised for fewer than 3 points.
    static constexpr const char* kTooFewPoints = "fewer than 3 points";

    /// Chains the cut segments (`edges` holds their ends, 2k and 2k + 1 for segment k) end to
    /// end into one loop and fans it. The joints may differ by a squared distance below 1e-6.
    /// Meant for one closed outline; `edges` is reordered and shortened to the loop's points.
    /// `normal`: the plane's unit normal in the record's space.
    static MeshInfo FastFillCutEdges(std::vector<Vector3>& edges, const Vector3& normal,
                                     const MeshInfo& boundsOf, const platform::Rect& uvRange);
    /// Drops duplicate points and orders the rest by their angle around the first point, from
    /// the direction of the first distinct one, then fans them. Correct for convex sections
    /// whose first two points are neighbours on the outline. `edges` is reordered and shortened.
    static MeshInfo FillCutEdges(std::vector<Vector3>& edges, const Vector3& normal, const MeshInfo& boundsOf,
                                 const platform::Rect& uvRange);

private:
    static void RequireThreePoints(const std::vector<Vector3>& edges);
    static void ChainSegments(std::vector<Vector3>& edges);
    static void DropDuplicates(std::vector<Vector3>& points);
    static void OrderAroundFirst(std::vector<Vector3>& points);
    static MeshInfo Fan(const std::vector<Vector3>& points, const Vector3& normal, const MeshInfo& boundsOf,
                        const platform::Rect& uvRange);
};

}  // namespace slicing
