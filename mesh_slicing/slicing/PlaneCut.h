#pragma once
// The geometry of one cut: a record split by a plane into two halves and the caps that close
// them, with no scene involved.

#include <memory>
#include <vector>

#include "mesh_slicing/slicing/MeshInfo.h"
#include "platform/math/Rect.h"

namespace slicing {

/// Cuts a record by a plane in its own space. The positive half takes the vertices on the side
/// the normal points to or on the plane; every triangle that crosses the plane is split along
/// it. A cut point is interpolated from the positive end of its edge, so the triangles on both
/// sides of an edge make the same point. Each half's near-identical vertices are merged
/// (CombineVertices(0.001)) and the triangles that the merge leaves without area are dropped.
/// With a cap, each half gets its own copy of it, placed on that half's merged cut points and
/// facing out of it: a closed source gives closed halves.
class PlaneCut {
public:
    /// `point` and the unit `normal` give the plane; the cap (when `fill` is on and the cut has
    /// at least 3 cut points) is projected in `source`'s bounds box into `uvRange`.
    PlaneCut(const MeshInfo& source, const Vector3& point, const Vector3& normal, bool fill,
             const platform::Rect& uvRange);

    /// Splits the triangle (up, down0, down1) of `source`, whose vertex `up` is alone on its
    /// side, along the plane: `top` gets the two cut vertices and the triangle at `up`, `bottom`
    /// the same two vertices and the two triangles of the rest. `newTriangles` maps source
    /// vertices to their index in the half that has them. pos0 and pos1 receive the cut points
    /// on the edges up-down0 and up-down1.
    static void SplitTriangle(const MeshInfo& source, MeshInfo& top, MeshInfo& bottom, const Vector3& point,
                              const Vector3& normal, const std::vector<int>& newTriangles, int up, int down0,
                              int down1, Vector3& pos0, Vector3& pos1);

    std::shared_ptr<MeshInfo> positive = std::make_shared<MeshInfo>();
    std::shared_ptr<MeshInfo> negative = std::make_shared<MeshInfo>();
    /// The caps of the negative half (facing along the normal) and of the positive half (its
    /// reverse); both unset when no cap was built.
    std::shared_ptr<MeshInfo> negativeCap, positiveCap;

private:
    /// A cut point in `edges` and the indices of its vertex in each half before the merge.
    struct CutPoint {
        int inPositive, inNegative;
    };

    void SplitAll(const MeshInfo& source, const Vector3& point, const Vector3& normal);
    void Cap(const MeshInfo& source, const Vector3& normal, const platform::Rect& uvRange,
             const std::vector<int>& positiveAfter, const std::vector<int>& negativeAfter);

    std::vector<Vector3> edges_;
    std::vector<CutPoint> cutPoints_;
};

}  // namespace slicing
