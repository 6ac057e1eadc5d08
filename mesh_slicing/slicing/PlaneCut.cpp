#include "mesh_slicing/slicing/PlaneCut.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <unordered_map>

#include "mesh_slicing/slicing/CutFaceCap.h"
#include "mesh_slicing/slicing/SliceVector.h"
#include "mesh_slicing/slicing/VertexGrid.h"

namespace slicing {
namespace {

// Cut vertices of neighbouring triangles are made twice; this merges them again.
constexpr float kMergeRange = 0.001f;
// Squared distance below which two places are one (the vector equality of the slicer).
constexpr float kSamePlace = 1e-10f;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

struct CutVertex {
    Vector3 position;
    Vector2 uv;
    Vector3 normal;
    Vector4 tangent;
};

/// The cut vertex on the edge from the positive vertex a to the negative vertex b. The tangent
/// is normalised over all four components and takes the handedness `w`.
CutVertex OnEdge(const MeshInfo& m, int a, int b, const Vector3& point, const Vector3& normal, float w) {
    const Vector3& pa = m.vertices.at(At(a));
    const Vector3& pb = m.vertices.at(At(b));
    const float t = Clamp01(glm::dot(point - pa, normal) / glm::dot(pb - pa, normal));
    const Vector4 tangent = platform::Normalize(Lerp(m.tangents.at(At(a)), m.tangents.at(At(b)), t));
    return {Lerp(pa, pb, t), Lerp(m.uvs.at(At(a)), m.uvs.at(At(b)), t),
            platform::Normalize(Lerp(m.normals.at(At(a)), m.normals.at(At(b)), t)),
            Vector4(tangent.x, tangent.y, tangent.z, w)};
}

void AddTo(MeshInfo& half, const CutVertex& v) { half.Add(v.position, v.uv, v.normal, v.tangent); }

void AddTriangle(MeshInfo& half, int a, int b, int c) {
    half.triangles.insert(half.triangles.end(), {a, b, c});
}

/// Drops the triangles with two corners at the same place: the merge leaves them without area.
void DropFlatTriangles(MeshInfo& m) {
    std::vector<int> kept;
    kept.reserve(m.triangles.size());
    for (std::size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
        const Vector3& a = m.vertices[At(m.triangles[t])];
        const Vector3& b = m.vertices[At(m.triangles[t + 1])];
        const Vector3& c = m.vertices[At(m.triangles[t + 2])];
        if (a != b && b != c && c != a)
            kept.insert(kept.end(), m.triangles.begin() + t, m.triangles.begin() + t + 3);
    }
    m.triangles = std::move(kept);
}

/// A position by its bits: cut points shared by neighbouring triangles are equal to the bit.
struct Place {
    std::uint32_t x, y, z;
    explicit Place(const Vector3& p)
        : x(std::bit_cast<std::uint32_t>(p.x)),
          y(std::bit_cast<std::uint32_t>(p.y)),
          z(std::bit_cast<std::uint32_t>(p.z)) {}
    bool operator==(const Place&) const = default;
};

struct PlaceHash {
    std::size_t operator()(const Place& p) const {
        return std::hash<std::uint64_t>()((std::uint64_t{p.x} << 32 | p.y) * 0x9E3779B97F4A7C15ull ^ p.z);
    }
};

/// Union of vertex groups, each named by its lowest vertex index.
int Root(std::vector<int>& group, int v) {
    while (group[At(v)] != v) v = group[At(v)] = group[At(group[At(v)])];
    return v;
}

void Join(std::vector<int>& group, int a, int b) {
    a = Root(group, a);
    b = Root(group, b);
    if (a != b) group[At(std::max(a, b))] = std::min(a, b);
}

/// The merge decides by uv and normal as well as by place, so the two sides of a uv seam (whose
/// vertices may stand a rounding apart) can merge differently and part what stood together.
/// After it, vertices that stood at one place (equal vectors: squared distance below 1e-10) or
/// were merged stand at one place, that of the lowest-indexed of them after the merge. Only
/// places that a merge moved a vertex from or to can part anything. `before`: the places
/// before the merge, in `near` (the merge's grid); `after`: each vertex's index after it.
void KeepPlacesTogether(MeshInfo& half, const std::vector<Vector3>& before, const VertexGrid& near,
                        const std::vector<int>& after) {
    const int count = static_cast<int>(before.size());
    std::vector<int> keptFrom(half.vertices.size(), -1);  // the vertex each survivor was
    for (int v = 0; v < count; ++v)
        if (keptFrom[At(after[At(v)])] < 0) keptFrom[At(after[At(v)])] = v;
    std::vector<int> group(At(count));
    bool moved = false;
    for (int v = 0; v < count; ++v) {
        group[At(v)] = v;
        moved = moved || before[At(v)] != before[At(keptFrom[At(after[At(v)])])];
    }
    if (!moved) return;

    for (int v = 0; v < count; ++v) {
        const int survivor = keptFrom[At(after[At(v)])];
        Join(group, v, survivor);
        if (before[At(v)] == before[At(survivor)]) continue;
        for (int end : {v, survivor})
            near.ForEachNear(before[At(end)], [&](int w) {
                if (SqrDistance(before[At(w)], before[At(end)]) < kSamePlace) Join(group, w, end);
            });
    }
    const std::vector<Vector3> merged = half.vertices;
    for (int v = 0; v < count; ++v) half.vertices[At(after[At(v)])] = merged[At(after[At(Root(group, v))])];
}

/// Where a cut point ended up in each half after the merge.
struct Placed {
    Vector3 inPositive, inNegative;
};

/// Moves each cap vertex to where its cut point ended up in the half (`inHalf`) and drops the
/// cap triangles that this leaves without area.
template <class InHalf>
void LayOn(MeshInfo& cap, const std::unordered_map<Place, Placed, PlaceHash>& placed, InHalf inHalf) {
    for (Vector3& v : cap.vertices)
        if (const auto found = placed.find(Place(v)); found != placed.end()) v = inHalf(found->second);
    DropFlatTriangles(cap);
}

}  // namespace

PlaneCut::PlaneCut(const MeshInfo& source, const Vector3& point, const Vector3& normal, bool fill,
                   const platform::Rect& uvRange) {
    SplitAll(source, point, normal);
    std::vector<int> after[2];
    int h = 0;
    for (MeshInfo* half : {positive.get(), negative.get()}) {
        const std::vector<Vector3> before = half->vertices;
        const VertexGrid near(before, kMergeRange * kMergeRange);
        after[h] = half->CombineVertices(kMergeRange, near);
        half->boundsCenter = source.boundsCenter;
        half->boundsSize = source.boundsSize;
        KeepPlacesTogether(*half, before, near, after[h++]);
        DropFlatTriangles(*half);
    }
    if (fill && edges_.size() >= 3) Cap(source, normal, uvRange, after[0], after[1]);
}

void PlaneCut::SplitAll(const MeshInfo& source, const Vector3& point, const Vector3& normal) {
    const auto count = source.vertices.size();
    std::vector<bool> isPositive(count);
    std::vector<int> newTriangles(count);
    for (std::size_t j = 0; j < count; ++j) {
        isPositive[j] = glm::dot(source.vertices[j] - point, normal) >= 0.f;
        MeshInfo& half = isPositive[j] ? *positive : *negative;
        newTriangles[j] = half.vertexCount();
        half.Add(source.vertices[j], source.uvs.at(j), source.normals.at(j), source.tangents.at(j));
    }

    const std::vector<int>& tri = source.triangles;
    for (std::size_t k = 0; k + 2 < tri.size(); k += 3) {
        const int a = tri[k], b = tri[k + 1], c = tri[k + 2];
        const bool pa = isPositive.at(At(a)), pb = isPositive.at(At(b)), pc = isPositive.at(At(c));
        if (pa == pb && pb == pc) {
            AddTriangle(pa ? *positive : *negative, newTriangles.at(At(a)), newTriangles.at(At(b)),
                        newTriangles.at(At(c)));
            continue;
        }
        // The vertex alone on its side comes first; the rotation keeps the winding.
        const int up = pb == pc ? a : (pa == pc ? b : c);
        const int down0 = up == a ? b : (up == b ? c : a);
        const int down1 = up == a ? c : (up == b ? a : b);
        const int inPositive = positive->vertexCount(), inNegative = negative->vertexCount();
        Vector3 pos0, pos1;
        // Each pair in edges_ runs in the same sense with respect to the positive side.
        if (isPositive[At(up)]) {
            SplitTriangle(source, *positive, *negative, point, normal, newTriangles, up, down0, down1, pos0,
                          pos1);
            edges_.insert(edges_.end(), {pos0, pos1});
            cutPoints_.insert(cutPoints_.end(), {{inPositive, inNegative}, {inPositive + 1, inNegative + 1}});
        } else {
            SplitTriangle(source, *negative, *positive, point, normal, newTriangles, up, down0, down1, pos0,
                          pos1);
            edges_.insert(edges_.end(), {pos1, pos0});
            cutPoints_.insert(cutPoints_.end(), {{inPositive + 1, inNegative + 1}, {inPositive, inNegative}});
        }
    }
}

void PlaneCut::SplitTriangle(const MeshInfo& source, MeshInfo& top, MeshInfo& bottom, const Vector3& point,
                             const Vector3& normal, const std::vector<int>& newTriangles, int up, int down0,
                             int down1, Vector3& pos0, Vector3& pos1) {
    const bool upIsPositive = glm::dot(source.vertices.at(At(up)) - point, normal) >= 0.f;
    auto cut = [&](int down) {
        const float w = source.tangents.at(At(down)).w;
        return upIsPositive ? OnEdge(source, up, down, point, normal, w)
                            : OnEdge(source, down, up, point, normal, w);
    };
    const CutVertex onB = cut(down0);
    const CutVertex onC = cut(down1);

    const int i0 = top.vertexCount();
    AddTo(top, onB);
    AddTo(top, onC);
    AddTriangle(top, newTriangles.at(At(up)), i0, i0 + 1);

    const int j0 = bottom.vertexCount();
    AddTo(bottom, onB);
    AddTo(bottom, onC);
    AddTriangle(bottom, newTriangles.at(At(down0)), newTriangles.at(At(down1)), j0 + 1);
    AddTriangle(bottom, newTriangles.at(At(down0)), j0 + 1, j0);

    pos0 = onB.position;
    pos1 = onC.position;
}

// One cap is built, with the plane's normal (out of the negative half); the positive half gets
// it reversed. Each copy is then laid on its own half's cut points, which the merge may have
// moved by up to its range, so that the cap's outline is exactly the half's.
void PlaneCut::Cap(const MeshInfo& source, const Vector3& normal, const platform::Rect& uvRange,
                   const std::vector<int>& positiveAfter, const std::vector<int>& negativeAfter) {
    std::unordered_map<Place, Placed, PlaceHash> placed;
    placed.reserve(edges_.size());
    for (std::size_t k = 0; k < edges_.size(); ++k)
        placed.emplace(Place(edges_[k]),
                       Placed{positive->vertices[At(positiveAfter[At(cutPoints_[k].inPositive)])],
                              negative->vertices[At(negativeAfter[At(cutPoints_[k].inNegative)])]});
    MeshInfo cap = CutFaceCap::FastFillCutEdges(edges_, normal, source, uvRange);
    negativeCap = std::make_shared<MeshInfo>(cap);
    LayOn(*negativeCap, placed, [](const Placed& p) { return p.inNegative; });
    cap.Reverse();
    positiveCap = std::make_shared<MeshInfo>(std::move(cap));
    LayOn(*positiveCap, placed, [](const Placed& p) { return p.inPositive; });
}

}  // namespace slicing
