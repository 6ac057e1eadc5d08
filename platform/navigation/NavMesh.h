#pragma once

#include <vector>

#include "platform/navigation/NavMeshHit.h"

namespace platform {

/// Queries of the current engine's navigation mesh, for game code.
class NavMesh {
public:
    /// The area mask of every area.
    static constexpr int kAllAreas = -1;

    /// See NavigationWorld::SamplePosition.
    static bool SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask);
    /// See NavigationWorld::CalculatePath.
    static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                              std::vector<Vector3>& corners);
};

}  // namespace platform
