#pragma once
// Scene pieces of the slicer tests: sliceable objects and a stroke camera.

#include <memory>
#include <vector>

#include "mesh_slicing/slicing/SplitInput.h"
#include "mesh_slicing/slicing/SplitObject.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"

namespace slicing::test {

/// An object with a mesh filter, a mesh collider and a SplitObject.
inline SplitObject& MakeSliceable(const std::string& name, std::shared_ptr<platform::Mesh> mesh,
                                  const platform::Vector3& position = platform::axis::zero,
                                  const platform::Vector3& scale = platform::axis::one) {
    platform::GameObject& o = platform::GameObject::Create(name);
    o.transform().SetPosition(position);
    o.transform().SetLocalScale(scale);
    o.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
    o.AddComponent<platform::MeshCollider>().SetMesh(mesh->vertices(), mesh->triangles());
    return o.AddComponent<SplitObject>();
}

/// The sliceable objects at the root of the active scene, in creation order.
inline std::vector<SplitObject*> Sliceables() {
    std::vector<SplitObject*> found;
    for (const auto& root : platform::Engine::Current().scenes().activeScene().roots())
        if (auto* s = root->GetComponent<SplitObject>()) found.push_back(s);
    return found;
}

/// The mesh an object draws.
inline const platform::Mesh& DrawnMesh(const SplitObject& s) {
    return *s.GetComponent<platform::MeshFilter>()->sharedMesh();
}

}  // namespace slicing::test
