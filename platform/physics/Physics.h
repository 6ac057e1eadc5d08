#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/LayerMask.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

/// Queries and settings of the current engine's PhysicsWorld, for game code.
class Physics {
public:
    /// See PhysicsWorld::Raycast.
    static bool Raycast(const Ray& ray, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);
    /// See PhysicsWorld::IgnoreLayerCollision.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
};

}  // namespace platform
