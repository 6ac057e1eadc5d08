#pragma once

#include <vector>

#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace platform {

/// Bakes walkable triangles, minus obstacles and a margin of the agent's radius around them
/// and around the edges, into the data of one Detour tile (over Recast).
class NavMeshBaker {
public:
    /// The tile's data; empty when nothing walkable is left or the bake fails.
    static std::vector<unsigned char> Bake(const NavMeshGeometry& walkable, const NavMeshGeometry& obstacles,
                                           const NavMeshBuildSettings& settings);
};

}  // namespace platform
