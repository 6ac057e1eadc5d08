#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

/// A collider of triangles in the object's local space: the exact triangles on static and
/// kinematic bodies, their convex hull on a moving body.
class MeshCollider final : public Collider {
public:
    /// `triangles` holds three indices into `positions` per triangle; a triangle with an index
    /// out of range is left out.
    void SetMesh(std::vector<Vector3> positions, std::vector<int> triangles);
    const std::vector<Vector3>& positions() const { return positions_; }
    const std::vector<int>& triangles() const { return triangles_; }

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale, bool dynamic) const override;

    std::vector<Vector3> positions_;
    std::vector<int> triangles_;
};

}  // namespace platform
