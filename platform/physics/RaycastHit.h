#pragma once

#include "platform/math/Vector.h"

namespace platform {

class Collider;

/// The first collider a ray cast met. `collider` is valid until the collider is destroyed.
struct RaycastHit {
    /// World space. [Units: m]
    Vector3 point{0.f};
    /// Unit surface normal at the point, facing the ray's origin side.
    Vector3 normal{0.f, 1.f, 0.f};
    /// From the ray's origin to the point. [Units: m]
    float distance = 0.f;
    Collider* collider = nullptr;
};

}  // namespace platform
