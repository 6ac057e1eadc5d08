/*
 * Static shortcuts that pass each call on unchanged to the current engine's PhysicsWorld.
 */
#include "platform/physics/Physics.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {
namespace {
// Looked up on each call and not kept, so the shortcuts follow whichever engine is current.
PhysicsWorld& World() { return Engine::Current().System<PhysicsWorld>(); }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    return World().Raycast(ray, hit, maxDistance, layerMask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { World().IgnoreLayerCollision(a, b, ignore); }

bool Physics::GetIgnoreLayerCollision(int a, int b) { return World().GetIgnoreLayerCollision(a, b); }

}  // namespace platform
