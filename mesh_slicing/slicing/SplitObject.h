#pragma once
// A sliceable object: cuts its mesh by a plane and replaces itself by two copies, one half each.

#include <functional>
#include <memory>
#include <vector>

#include "mesh_slicing/slicing/MeshInfo.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Plane.h"

namespace platform {
class MeshCollider;
class MeshFilter;
}  // namespace platform

namespace slicing {

/// Needs a MeshFilter whose mesh has a uv, a normal and a tangent for every vertex, and a
/// MeshCollider, on the same object. Its copies (made by Split) carry the halves and can be
/// cut again; every later cut keeps the bounds box of the first object's mesh.
class SplitObject final : public platform::Behaviour {
public:
    /// What one cut made.
    struct CutReport {
        const SplitObject& cut;
        const platform::Plane& plane;  // world space
        SplitObject& positive;         // the copy with the half on the normal's side
        SplitObject& negative;
        double milliseconds;  // the cut's own time, from the plane to the two copies
    };

    /// Called at the end of each cut of this object; its copies carry it on to their cuts.
    std::function<void(const CutReport&)> onCut;

    /// Build a cap over the cut face of both halves.
    bool fill = true;
    /// Texture rectangle into which the cap's uvs are mapped.
    platform::Rect uvRange = platform::Rect::MinMax({0.f, 0.f}, {1.f, 1.f});

    /// The editable copy of the object's mesh in its local space; unset until the first frame
    /// (or the first UpdateMesh). Copies of the object share the record until they replace it.
    const std::shared_ptr<MeshInfo>& meshInfo() const { return meshInfo_; }
    void SetMeshInfo(std::shared_ptr<MeshInfo> info) { meshInfo_ = std::move(info); }

    /// False once the object has been cut, and for a copy during the frame in which a cut
    /// made it: every ray of a stroke lies in the plane it cuts by, so the stroke's later rays
    /// (or a second finger's end in the same frame) would only cut slivers off the copies
    /// along that same plane.
    bool isCuttable() const;

    /// Cuts by a world-space plane (see PlaneCut): the positive half takes the vertices on the
    /// side the normal points to or on the plane. Makes two copies of the object (with a cap: the
    /// negative half first; without: the positive half first) and destroys this object at the
    /// end of the frame. Does nothing while the object is not cuttable. Throws, before anything
    /// changes, CutError when the record is unset and std::out_of_range when the record's lists
    /// do not cover every vertex or index; a missing mesh filter or collider is asserted.
    void Split(const platform::Plane& plane);

    /// Combines the records (in order, one sub-mesh) into the mesh the object draws and
    /// collides with, and takes a new record of it with the bounds box of info[0].
    /// [Limit: info not empty]
    void UpdateMesh(const std::vector<std::shared_ptr<MeshInfo>>& info);

    // See Behaviour::Start
    void Start() override;

private:
    SplitObject& Copy() const;
    platform::MeshFilter& RequireFilter() const;
    platform::MeshCollider& RequireCollider() const;

    std::shared_ptr<MeshInfo> meshInfo_;
    bool cut_ = false;      // replaced by its halves; destroyed at the end of the frame
    int madeInFrame_ = -1;  // frame in which UpdateMesh gave this copy its half
};

}  // namespace slicing
