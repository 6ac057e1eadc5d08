#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// A point found on the navigation mesh.
struct NavMeshHit {
    /// On the mesh surface, world space. [Units: m]
    Vector3 position{0.f};
    /// From the point that was asked about. [Units: m]
    float distance = 0.f;
    bool hit = false;
};

}  // namespace platform
