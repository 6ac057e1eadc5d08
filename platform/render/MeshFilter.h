#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace platform {

/// The mesh an object draws (and that its mesh collider may take). The shared mesh may be
/// used by many objects; the filter's own mesh belongs to this filter alone.
class MeshFilter final : public Component {
public:
    MeshFilter() = default;
    /// A copy draws the same mesh but owns none: editing its own mesh first copies it.
    MeshFilter(const MeshFilter& other) : Component(other), mesh_(other.mesh_) {}

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    /// The filter's own mesh, safe to edit: on first use a copy of the shared mesh (an empty
    /// mesh when there is none) replaces it.
    Mesh& mesh();
    /// Makes `mesh` this filter's own mesh and the one it draws.
    void SetMesh(std::shared_ptr<Mesh> mesh);

private:
    std::shared_ptr<Mesh> mesh_;
    bool ownsMesh_ = false;
};

}  // namespace platform
