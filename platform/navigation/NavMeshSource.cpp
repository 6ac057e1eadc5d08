/*
 * Keeps one geometry in local space and is on the NavigationWorld's list from OnEnable to
 * OnDisable. The transform is read only when a build asks for the geometry, so earlier moves of
 * the object count.
 */
#include "platform/navigation/NavMeshSource.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavigationWorld.h"

namespace platform {

void NavMeshSource::SetBox(const Vector3& center, const Vector3& size) {
    local_ = {};
    local_.AddBox(center, size);
}

void NavMeshSource::SetMesh(const std::vector<Vector3>& positions, const std::vector<int>& triangles) {
    local_ = {};
    local_.AddTriangles(positions, triangles);
}

void NavMeshSource::AppendWorldGeometry(NavMeshGeometry& out) const {
    out.Add(local_, transform().localToWorldMatrix());
}

void NavMeshSource::OnEnable() { Engine::Current().System<NavigationWorld>().Add(*this); }

void NavMeshSource::OnDisable() {
    // Null means there is no list to leave.
    if (auto* world = Engine::Current().FindSystem<NavigationWorld>()) world->Remove(*this);
}

}  // namespace platform
