#pragma once

#include <vector>

#include "platform/base/Result.h"
#include "platform/navigation/NavMeshBuildSettings.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace platform {

/// Bakes walkable triangles, minus obstacles and a margin of the agent's radius around them
/// and around the edges, into the data of one Detour tile (over Recast).
class NavMeshBaker {
public:
    /// The most cells of the bake's grid: a ground of 800 m x 800 m at the default cell size, some
    /// 130 MB of Recast's column pointers. [Limit: cells]
    static constexpr long long kMaxGridCells = 4000LL * 4000LL;

    /// The tile's data. A Failed error says why there is none: nothing walkable is left, the
    /// ground is too large for Recast's grid, or a step ran out of memory.
    static Result<std::vector<unsigned char>> Bake(const NavMeshGeometry& walkable,
                                                   const NavMeshGeometry& obstacles,
                                                   const NavMeshBuildSettings& settings);
};

}  // namespace platform
