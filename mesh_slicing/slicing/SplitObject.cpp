#include "mesh_slicing/slicing/SplitObject.h"

#include "mesh_slicing/slicing/CutError.h"
#include "mesh_slicing/slicing/CutFaceCap.h"
#include "mesh_slicing/slicing/SliceVector.h"
#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshFilter.h"

namespace slicing {
namespace {

// Cut vertices of neighbouring triangles are made twice; this merges them again.
constexpr float kMergeRange = 0.001f;

std::size_t At(int index) { return static_cast<std::size_t>(index); }

struct CutVertex {
    Vector3 position;
    Vector2 uv;
    Vector3 normal;
    Vector4 tangent;
};

// The point at t along the edge from vertex a to vertex b. The tangent is normalised over all
// four components, and takes b's handedness.
CutVertex OnEdge(const MeshInfo& m, int a, int b, float t) {
    const Vector4& ta = m.tangents.at(At(a));
    const Vector4& tb = m.tangents.at(At(b));
    const Vector4 tangent = platform::Normalize(Lerp(ta, tb, t));
    return {Lerp(m.vertices.at(At(a)), m.vertices.at(At(b)), t), Lerp(m.uvs.at(At(a)), m.uvs.at(At(b)), t),
            platform::Normalize(Lerp(m.normals.at(At(a)), m.normals.at(At(b)), t)),
            Vector4(tangent.x, tangent.y, tangent.z, tb.w)};
}

void AddTo(MeshInfo& half, const CutVertex& v) { half.Add(v.position, v.uv, v.normal, v.tangent); }

void AddTriangle(MeshInfo& half, int a, int b, int c) {
    half.triangles.insert(half.triangles.end(), {a, b, c});
}

}  // namespace

void SplitObject::Start() {
    if (meshInfo_) return;
    auto* filter = GetComponent<platform::MeshFilter>();
    if (!filter || !filter->sharedMesh()) {
        platform::Log::Error("no mesh filter with a mesh: the object cannot be cut", gameObject().name());
        return;
    }
    meshInfo_ = std::make_shared<MeshInfo>(*filter->sharedMesh());
}

bool SplitObject::isCuttable() const { return !cut_ && madeInFrame_ != platform::Time::frameCount(); }

void SplitObject::Split(const platform::Plane& plane) {
    if (!isCuttable()) return;
    if (!meshInfo_) throw CutError("SplitObject '" + gameObject().name() + "': cut before its mesh was read");
    RequireFilter();
    RequireCollider();
    const MeshInfo& source = *meshInfo_;
    const platform::Transform& t = transform();
    const Vector3 point = t.InverseTransformPoint(-plane.distance * plane.normal);
    const Vector3 normal = platform::Normalize(t.InverseTransformDirection(plane.normal) * t.localScale());

    auto positive = std::make_shared<MeshInfo>();
    auto negative = std::make_shared<MeshInfo>();
    const auto count = source.vertices.size();
    std::vector<bool> isPositive(count);
    std::vector<int> newTriangles(count);
    for (std::size_t j = 0; j < count; ++j) {
        isPositive[j] = glm::dot(source.vertices[j] - point, normal) >= 0.f;
        MeshInfo& half = isPositive[j] ? *positive : *negative;
        newTriangles[j] = half.vertexCount();
        half.Add(source.vertices[j], source.uvs.at(j), source.normals.at(j), source.tangents.at(j));
    }

    std::vector<Vector3> edges;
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
        Vector3 pos0, pos1;
        if (isPositive[At(up)]) {
            SplitTriangle(source, *positive, *negative, point, normal, newTriangles, up, down0, down1, pos0,
                          pos1);
            edges.insert(edges.end(), {pos0, pos1});
        } else {
            SplitTriangle(source, *negative, *positive, point, normal, newTriangles, up, down0, down1, pos0,
                          pos1);
            edges.insert(edges.end(), {pos1, pos0});
        }
    }

    for (MeshInfo* half : {positive.get(), negative.get()}) {
        half->CombineVertices(kMergeRange);
        half->boundsCenter = source.boundsCenter;
        half->boundsSize = source.boundsSize;
    }

    if (fill && edges.size() >= 3) {
        auto cap = std::make_shared<MeshInfo>(CutFaceCap::FastFillCutEdges(edges, normal, source, uvRange));
        Copy().UpdateMesh({negative, cap});
        cap->Reverse();
        Copy().UpdateMesh({positive, cap});
    } else {
        Copy().UpdateMesh({positive});
        Copy().UpdateMesh({negative});
    }
    cut_ = true;
    platform::Destroy(gameObject());
}

void SplitObject::SplitTriangle(const MeshInfo& source, MeshInfo& top, MeshInfo& bottom, const Vector3& point,
                                const Vector3& normal, const std::vector<int>& newTriangles, int up,
                                int down0, int down1, Vector3& pos0, Vector3& pos1) {
    const Vector3& a = source.vertices.at(At(up));
    const float d = glm::dot(point - a, normal);
    const float t0 = Clamp01(d / glm::dot(source.vertices.at(At(down0)) - a, normal));
    const float t1 = Clamp01(d / glm::dot(source.vertices.at(At(down1)) - a, normal));
    const CutVertex onB = OnEdge(source, up, down0, t0);
    const CutVertex onC = OnEdge(source, up, down1, t1);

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

void SplitObject::UpdateMesh(const std::vector<std::shared_ptr<MeshInfo>>& info) {
    PLATFORM_ASSERT(!info.empty(), "SplitObject::UpdateMesh needs at least one record");
    std::vector<platform::Mesh> meshes;
    meshes.reserve(info.size());
    for (const auto& record : info) meshes.push_back(record->GetMesh());
    std::vector<platform::CombineInstance> parts;
    for (const platform::Mesh& m : meshes) parts.push_back({&m, platform::Matrix4x4{1.f}});
    auto combined = std::make_shared<platform::Mesh>();
    combined->CombineMeshes(parts, true);

    RequireFilter().SetMesh(combined);
    RequireCollider().SetMesh(combined->vertices(), combined->triangles());
    meshInfo_ = std::make_shared<MeshInfo>(*combined);
    madeInFrame_ = platform::Time::frameCount();
    meshInfo_->boundsCenter = info[0]->boundsCenter;
    meshInfo_->boundsSize = info[0]->boundsSize;
}

// A root copy where the object stands in the world, so that a child's halves do not move.
SplitObject& SplitObject::Copy() const {
    const platform::Transform& t = transform();
    return *platform::Instantiate(gameObject(), t.position(), t.rotation()).GetComponent<SplitObject>();
}

platform::MeshFilter& SplitObject::RequireFilter() const {
    auto* filter = GetComponent<platform::MeshFilter>();
    PLATFORM_ASSERT(filter, "SplitObject '" + gameObject().name() + "' has no MeshFilter");
    return *filter;
}

platform::MeshCollider& SplitObject::RequireCollider() const {
    auto* collider = GetComponent<platform::MeshCollider>();
    PLATFORM_ASSERT(collider, "SplitObject '" + gameObject().name() + "' has no MeshCollider");
    return *collider;
}

}  // namespace slicing
