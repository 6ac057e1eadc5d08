#include "apps/slicer_demo/SlicerScene.h"

#include <memory>

#include "mesh_slicing/slicing/SplitInput.h"
#include "mesh_slicing/slicing/SplitObject.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace slicer_demo {
namespace {

void Sliceable(const std::string& name, const std::shared_ptr<platform::Mesh>& mesh,
               const platform::Vector3& position, const platform::Color& color) {
    platform::GameObject& o = platform::GameObject::Create(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles({15.f, 30.f, 0.f});  // turned, so that the cut faces show
    o.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
    o.AddComponent<platform::MeshRenderer>(std::vector<platform::Material>{{name, color}});
    o.AddComponent<platform::MeshCollider>().SetMesh(mesh->vertices(), mesh->triangles());
    o.AddComponent<slicing::SplitObject>();
}

}  // namespace

void SlicerScene::Build() {
    platform::GameObject& camera = platform::GameObject::Create("Camera");
    camera.setTag(platform::Camera::kMainCameraTag);
    camera.transform().SetPosition({0.f, 2.f, -9.f});
    camera.transform().LookAt(platform::axis::zero);
    camera.AddComponent<platform::Camera>();
    camera.AddComponent<slicing::SplitInput>();

    Sliceable("Cube", platform::PrimitiveMesh::Cube(1.2f), {-2.f, 0.f, 0.f}, {0.9f, 0.4f, 0.3f, 1.f});
    Sliceable("Sphere", platform::PrimitiveMesh::Sphere(0.7f), {0.f, 0.f, 0.f}, {0.3f, 0.7f, 0.9f, 1.f});
    Sliceable("Cylinder", platform::PrimitiveMesh::Cylinder(0.5f, 1.4f), {2.f, 0.f, 0.f},
              {0.9f, 0.8f, 0.3f, 1.f});
}

std::string SlicerScene::Describe() {
    std::string lines;
    int count = 0;
    for (const auto& root : platform::Engine::Current().scenes().activeScene().roots()) {
        const auto* filter = root->GetComponent<platform::MeshFilter>();
        if (!root->GetComponent<slicing::SplitObject>() || !filter) continue;
        const platform::Mesh& mesh = *filter->sharedMesh();
        lines += "  " + root->name() + ": " + std::to_string(mesh.vertexCount()) + " vertices, " +
                 std::to_string(mesh.triangles().size() / 3) + " triangles\n";
        ++count;
    }
    return std::to_string(count) + " objects\n" + lines;
}

}  // namespace slicer_demo
