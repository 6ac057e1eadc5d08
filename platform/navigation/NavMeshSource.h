#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace platform {

/// Marks its object's geometry (a box or triangles in the object's local space) as ground that
/// the next NavigationWorld::Build bakes: flat enough faces become walkable. Only running
/// sources count, with their transforms at the time of the bake.
class NavMeshSource : public Behaviour {
public:
    NavMeshSource() = default;

    /// Replaces the geometry by a box of full edge lengths `size` around `center`.
    void SetBox(const Vector3& center, const Vector3& size);
    /// Replaces the geometry by triangles: three indices into `positions` each.
    void SetMesh(const std::vector<Vector3>& positions, const std::vector<int>& triangles);
    /// Carved out of the mesh instead of walked on.
    bool isObstacle() const { return obstacle_; }
    /// The geometry in world space, appended to `out`.
    void AppendWorldGeometry(NavMeshGeometry& out) const;

    // See Behaviour.
    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit NavMeshSource(bool obstacle) : obstacle_(obstacle) {}

private:
    NavMeshGeometry local_;
    bool obstacle_ = false;
};

}  // namespace platform
