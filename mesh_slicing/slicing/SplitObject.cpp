/*
 * Cuts an object's mesh by a world-space plane and replaces the object with two clones. Start
 * reads the mesh into a record; Split brings the plane into local space, has PlaneCut divide that
 * record, and gives each clone its half through UpdateMesh, which rebuilds the drawn mesh, the
 * collider and the clone's own record. cut_ and madeInFrame_ decide whether an object may be cut.
 */
#include "mesh_slicing/slicing/SplitObject.h"

#include <chrono>

#include "mesh_slicing/slicing/CutError.h"
#include "mesh_slicing/slicing/PlaneCut.h"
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

void SplitObject::Start() {
    // A copy that already has its half keeps it; reading the mesh again would lose the bounds box
    // that UpdateMesh carried over.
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
    const auto started = std::chrono::steady_clock::now();
    if (!meshInfo_) throw CutError("SplitObject '" + gameObject().name() + "': cut before its mesh was read");
    RequireFilter();
    RequireCollider();
    const MeshInfo& source = *meshInfo_;
    const platform::Transform& t = transform();
    // Points on the plane satisfy dot(normal, p) + distance = 0, so with a unit normal this is the
    // one nearest the origin: normal (0, 1, 0) and distance -2 give (0, 2, 0).
    const Vector3 point = t.InverseTransformPoint(-plane.distance * plane.normal);
    // A normal scales inversely to points, so going from world to local multiplies by the scale.
    // Without rotation, scale (2, 1, 1) turns the diagonal (0.707, 0.707, 0) into about (0.894,
    // 0.447, 0).
    const Vector3 normal = platform::Normalize(t.InverseTransformDirection(plane.normal) * t.localScale());

    const PlaneCut cut(source, point, normal, fill, uvRange);
    SplitObject* positive = nullptr;
    SplitObject* negative = nullptr;
    if (cut.negativeCap) {
        negative = &Copy();
        negative->UpdateMesh({cut.negative, cut.negativeCap});
        positive = &Copy();
        positive->UpdateMesh({cut.positive, cut.positiveCap});
    } else {
        positive = &Copy();
        positive->UpdateMesh({cut.positive});
        negative = &Copy();
        negative->UpdateMesh({cut.negative});
    }
    cut_ = true;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
    // Runs before Destroy because the report refers to this object; the callback's own time is not
    // measured.
    if (onCut) onCut({*this, plane, *positive, *negative, took.count()});
    platform::Destroy(gameObject());  // outside a frame, at once
}

void SplitObject::UpdateMesh(const std::vector<std::shared_ptr<MeshInfo>>& info) {
    PLATFORM_ASSERT(!info.empty(), "SplitObject::UpdateMesh needs at least one record");
    std::vector<platform::Mesh> meshes;
    meshes.reserve(info.size());
    for (const auto& record : info) meshes.push_back(record->GetMesh());
    std::vector<platform::CombineInstance> parts;
    // parts keeps addresses into meshes, so that vector has to be complete before the first one is
    // taken.
    for (const platform::Mesh& m : meshes) parts.push_back({&m, platform::Matrix4x4{1.f}});
    auto combined = std::make_shared<platform::Mesh>();
    combined->CombineMeshes(parts, true);

    RequireFilter().SetMesh(combined);
    RequireCollider().SetMesh(combined->vertices(), combined->triangles());
    meshInfo_ = std::make_shared<MeshInfo>(*combined);
    madeInFrame_ = platform::Time::frameCount();
    // The box comes from info[0], which is why Split passes the half before its cap.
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
