/*
 * Forwards each static query to the NavigationWorld of the engine that is current at the time of
 * the call, so nothing is cached here between calls.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/core/Engine.h"
#include "platform/navigation/NavigationWorld.h"

namespace platform {

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) {
    return Engine::Current().System<NavigationWorld>().SamplePosition(point, hit, maxDistance, areaMask);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask,
                            std::vector<Vector3>& corners) {
    return Engine::Current().System<NavigationWorld>().CalculatePath(from, to, areaMask, corners);
}

}  // namespace platform
