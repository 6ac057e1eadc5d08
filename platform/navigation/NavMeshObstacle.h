#pragma once

#include "platform/navigation/NavMeshSource.h"

namespace platform {

/// Geometry that the next NavigationWorld::Build carves out of the mesh, with the agents'
/// radius around it (a wall, a crate). The carving is baked: moving the obstacle later changes
/// nothing until the next build.
class NavMeshObstacle final : public NavMeshSource {
public:
    NavMeshObstacle() : NavMeshSource(true) {}
};

}  // namespace platform
