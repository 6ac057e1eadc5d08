#pragma once

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

/// A collider of triangles in the object's local space: the exact triangles on static and
/// kinematic bodies, their convex hull on a moving body. The mesh and the tree that finds the
/// exact triangles (built once for a mesh, when a body first needs it, straight over the
/// mesh's own arrays) are shared by the copies of the collider until one of them is given
/// another mesh: copying a collider to give it a new mesh copies and builds nothing for the old one.
class MeshCollider final : public Collider {
public:
    /// `triangles` holds three indices into `positions` per triangle; a triangle with an index
    /// out of range is left out.
    void SetMesh(std::vector<Vector3> positions, std::vector<int> triangles);
    const std::vector<Vector3>& positions() const { return mesh_->positions; }
    const std::vector<int>& triangles() const { return mesh_->triangles; }

private:
    struct Mesh {
        std::vector<Vector3> positions;
        std::vector<int> triangles;
    };
    struct Tree;

    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale, bool dynamic) const override;
    std::shared_ptr<Tree> BuildTree() const;

    std::shared_ptr<const Mesh> mesh_ = std::make_shared<const Mesh>();
    mutable std::shared_ptr<Tree> tree_;  // the unscaled triangles' tree, once a body needed it
};

}  // namespace platform
