#include "mesh_slicing/slicing/CutFaceCap.h"

#include "mesh_slicing/slicing/CutError.h"
#include "mesh_slicing/slicing/SectionTriangulator.h"
#include "mesh_slicing/slicing/SliceVector.h"
#include "mesh_slicing/slicing/VertexGrid.h"

namespace slicing {
namespace {

constexpr float kJointTolerance = 1e-6f;      // squared distance at which segment ends meet
constexpr float kDuplicateTolerance = 1e-5f;  // squared distance of points taken as one
constexpr float kCosineStep = 0.001f;         // cosine gain that counts as a clearly smaller angle
constexpr float kOnReferenceLine = 0.9999f;   // cosine of points taken as on the reference line
constexpr float kAtOrigin = 1e-6f;            // squared distance of points taken as the first point

std::size_t At(int index) { return static_cast<std::size_t>(index); }

/// A unit vector in the plane of `normal`, crossed from the axis least along it.
Vector3 AcrossOf(const Vector3& normal) {
    const Vector3 a = glm::abs(normal);
    const Vector3 axis = a.x <= a.y && a.x <= a.z ? platform::axis::right
                         : a.y <= a.z             ? platform::axis::up
                                                  : platform::axis::forward;
    return glm::normalize(glm::cross(normal, axis));
}

}  // namespace

MeshInfo CutFaceCap::FastFillCutEdges(std::vector<Vector3>& edges, const Vector3& normal,
                                      const MeshInfo& boundsOf, const platform::Rect& uvRange) {
    RequireThreePoints(edges);
    const std::vector<std::vector<Vector3>> outlines = ChainOutlines(edges);

    // The plane's frame: (across, along, normal) is right-handed, so counter-clockwise in it
    // faces along the normal.
    const Vector3 across = AcrossOf(normal);
    const Vector3 along = glm::cross(normal, across);
    std::vector<Vector3> chained;
    std::vector<Vector2> flat;
    std::vector<std::vector<int>> loops;
    for (const auto& outline : outlines) {
        loops.emplace_back();
        for (const Vector3& p : outline) {
            loops.back().push_back(static_cast<int>(flat.size()));
            chained.push_back(p);
            flat.emplace_back(glm::dot(p, across), glm::dot(p, along));
        }
    }
    std::vector<int> triangles = SectionTriangulator::Triangulate(flat, loops);

    // The vertices follow the turned outlines.
    edges.clear();
    std::vector<int> vertexOf(flat.size());
    for (const auto& loop : loops)
        for (int point : loop) {
            vertexOf[At(point)] = static_cast<int>(edges.size());
            edges.push_back(chained[At(point)]);
        }
    for (int& t : triangles) t = vertexOf[At(t)];
    return Cap(edges, std::move(triangles), normal, boundsOf, uvRange);
}

MeshInfo CutFaceCap::FillCutEdges(std::vector<Vector3>& edges, const Vector3& normal,
                                  const MeshInfo& boundsOf, const platform::Rect& uvRange) {
    RequireThreePoints(edges);
    DropDuplicates(edges);
    OrderAroundFirst(edges);
    std::vector<int> fan;
    for (int j = 2; j < static_cast<int>(edges.size()); ++j) fan.insert(fan.end(), {0, j - 1, j});
    return Cap(edges, std::move(fan), normal, boundsOf, uvRange);
}

void CutFaceCap::RequireThreePoints(const std::vector<Vector3>& edges) {
    if (edges.size() < 3) throw CutError(kTooFewPoints);
}

// Each outline starts at the first segment no outline has taken yet and follows the joints: a
// segment starting exactly where the outline ends keeps the outline's sense and is taken first,
// then one ending there (turned), then the same within the tolerance. An outline closes on
// reaching its first point exactly, or within the tolerance when no exact joint goes on.
std::vector<std::vector<Vector3>> CutFaceCap::ChainOutlines(const std::vector<Vector3>& edges) {
    const std::vector<Vector3> ends(edges.begin(),
                                    edges.begin() + static_cast<std::ptrdiff_t>(edges.size() / 2 * 2));
    const VertexGrid grid(ends, kJointTolerance);
    // Segments without length join nothing.
    std::vector<bool> taken(ends.size() / 2);
    for (std::size_t s = 0; s < taken.size(); ++s) taken[s] = ends[2 * s] == ends[2 * s + 1];
    auto near = [](const Vector3& a, const Vector3& b) { return SqrDistance(a, b) < kJointTolerance; };
    // Rank 0 to 3 as above (lower is better), 4 when no free end is at `at`.
    auto joint = [&](const Vector3& at, int& rank) {
        int found = -1;
        rank = 4;
        grid.ForEachNear(at, [&](int e) {
            if (taken[At(e / 2)]) return;
            const int r = (ends[At(e)] == at ? 0 : near(ends[At(e)], at) ? 2 : 4) + e % 2;
            if (r < rank) rank = r, found = e;
        });
        return found;
    };

    std::vector<std::vector<Vector3>> outlines;
    for (std::size_t s = 0; s < taken.size(); ++s) {
        if (taken[s]) continue;
        taken[s] = true;
        std::vector<Vector3> outline{ends[2 * s]};
        Vector3 end = ends[2 * s + 1];
        while (end != outline.front()) {
            int rank = 0;
            const int e = joint(end, rank);
            if (rank > 1 && near(end, outline.front())) break;
            outline.push_back(end);
            if (e < 0) break;
            taken[At(e / 2)] = true;
            end = ends[At(e ^ 1)];
        }
        outlines.push_back(std::move(outline));
    }
    return outlines;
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

MeshInfo CutFaceCap::Cap(const std::vector<Vector3>& points, std::vector<int> triangles,
                         const Vector3& normal, const MeshInfo& boundsOf, const platform::Rect& uvRange) {
    const Vector4 tangent = MeshInfo::CalculateTangent(normal);
    MeshInfo cap;
    for (const Vector3& p : points) cap.Add(p, Vector2{0.f}, normal, tangent);
    cap.triangles = std::move(triangles);
    cap.boundsCenter = boundsOf.boundsCenter;
    cap.boundsSize = boundsOf.boundsSize;
    cap.MapperCube(uvRange);
    return cap;
}

}  // namespace slicing
