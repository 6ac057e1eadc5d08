#include "mesh_slicing/slicing/CutFaceCap.h"

#include "mesh_slicing/slicing/CutError.h"
#include "mesh_slicing/slicing/SliceVector.h"

namespace slicing {
namespace {

constexpr float kJointTolerance = 1e-6f;      // squared distance at which segment ends meet
constexpr float kDuplicateTolerance = 1e-5f;  // squared distance of points taken as one
constexpr float kCosineStep = 0.001f;         // cosine gain that counts as a clearly smaller angle
constexpr float kOnReferenceLine = 0.9999f;   // cosine of points taken as on the reference line
constexpr float kAtOrigin = 1e-6f;            // squared distance of points taken as the first point

}  // namespace

MeshInfo CutFaceCap::FastFillCutEdges(std::vector<Vector3>& edges, const Vector3& normal,
                                      const MeshInfo& boundsOf, const platform::Rect& uvRange) {
    RequireThreePoints(edges);
    ChainSegments(edges);
    // n segments of a closed outline leave n + 1 points, the last repeating the first.
    edges.pop_back();
    return Fan(edges, normal, boundsOf, uvRange);
}

MeshInfo CutFaceCap::FillCutEdges(std::vector<Vector3>& edges, const Vector3& normal,
                                  const MeshInfo& boundsOf, const platform::Rect& uvRange) {
    RequireThreePoints(edges);
    DropDuplicates(edges);
    OrderAroundFirst(edges);
    return Fan(edges, normal, boundsOf, uvRange);
}

void CutFaceCap::RequireThreePoints(const std::vector<Vector3>& edges) {
    if (edges.size() < 3) throw CutError(kTooFewPoints);
}

// Positions 0 .. k + 1 hold the loop so far; the unchained segments follow as pairs. Each step
// brings the segment that touches the loop's end next to it, far end last, and drops the
// joint's copy (or, with no such segment, the first point of the next one).
void CutFaceCap::ChainSegments(std::vector<Vector3>& edges) {
    for (std::size_t k = 0; k + 3 < edges.size(); ++k) {
        const Vector3 end = edges[k + 1];
        const Vector3 saved = edges[k + 3];
        for (std::size_t j = k + 2; j + 1 < edges.size(); j += 2) {
            if (SqrDistance(edges[j], end) < kJointTolerance) {
                edges[j] = edges[k + 2];
                edges[k + 3] = edges[j + 1];
                edges[j + 1] = saved;
                break;
            }
            if (SqrDistance(edges[j + 1], end) < kJointTolerance) {
                edges[j + 1] = edges[k + 2];
                edges[k + 3] = edges[j];
                edges[j] = saved;
                break;
            }
        }
        edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(k + 2));
    }
}

void CutFaceCap::DropDuplicates(std::vector<Vector3>& points) {
    for (std::size_t a = 0; a < points.size(); ++a)
        for (std::size_t i = a + 1; i < points.size();) {
            if (SqrDistance(points[a], points[i]) < kDuplicateTolerance)
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            else
                ++i;
        }
}

// Selection by cosine to the reference direction R seen from the first point O: the largest
// cosine first; near ties keep the nearer point on R's line and the farther one elsewhere.
// Positions 0 and 1 stay.
void CutFaceCap::OrderAroundFirst(std::vector<Vector3>& points) {
    if (points.size() < 4) return;
    const Vector3 origin = points[0];
    Vector3 reference = platform::axis::zero;
    for (std::size_t k = 1; k < points.size(); ++k)
        if (!platform::Approximately(points[k] - origin, platform::axis::zero)) {
            reference = points[k] - origin;
            break;
        }
    reference = platform::Normalize(reference);
    auto cosine = [&](const Vector3& p) { return glm::dot(platform::Normalize(p - origin), reference); };

    for (std::size_t j = 2; j + 1 < points.size(); ++j) {
        float best = cosine(points[j]);
        float bestDist = SqrDistance(points[j], origin);
        if (bestDist < kAtOrigin) continue;
        bool improved = false;
        for (std::size_t k = j + 1; k < points.size(); ++k) {
            const float g = cosine(points[k]);
            const float dk = SqrDistance(points[k], origin);
            const bool tie =
                best - g < kCosineStep && (g > kOnReferenceLine ? dk < bestDist : dk >= bestDist);
            const bool larger = g - best > kCosineStep;
            if (dk < kAtOrigin || larger || (tie && !improved)) {
                std::swap(points[j], points[k]);
                improved = improved || larger;
                best = g;
                bestDist = dk;
            }
        }
    }
}

MeshInfo CutFaceCap::Fan(const std::vector<Vector3>& points, const Vector3& normal, const MeshInfo& boundsOf,
                         const platform::Rect& uvRange) {
    const Vector4 tangent = MeshInfo::CalculateTangent(normal);
    MeshInfo cap;
    for (const Vector3& p : points) cap.Add(p, Vector2{0.f}, normal, tangent);
    for (int j = 2; j < cap.vertexCount(); ++j) cap.triangles.insert(cap.triangles.end(), {0, j - 1, j});
    cap.boundsCenter = boundsOf.boundsCenter;
    cap.boundsSize = boundsOf.boundsSize;
    cap.MapperCube(uvRange);
    return cap;
}

}  // namespace slicing
