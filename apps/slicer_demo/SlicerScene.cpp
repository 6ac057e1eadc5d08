/*
 * Sets up a camera that takes cutting strokes, a ground and three shapes that hang still, and
 * decides what happens to the halves of a cut. Each shape gets a mesh, a collider, a kinematic
 * body and a SplitObject whose callback is OnCut. When a cut is reported, OnCut logs it, parts and
 * tilts the two halves, and hands them over to the physics with a starting speed and spin.
 * Describe can be called before and after a cut to compare the objects in the active scene.
 */
#include "apps/slicer_demo/SlicerScene.h"

#include <cstdio>
#include <memory>

#include "mesh_slicing/slicing/SplitInput.h"
#include "mesh_slicing/slicing/SplitObject.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"

namespace slicer_demo {
namespace {

const platform::Vector3 kCameraPosition{0.f, 2.f, -9.f};

// A cut's plane runs through the camera, so its faces are seen edge-on: the halves are pushed
// apart at once and each turned so that its cut face leans towards the camera, then they move
// on apart, turning, and fall. [Units: m, degrees, m/s, rad/s]
constexpr float kPartAtCut = 0.2f;
constexpr float kLeanAtCut = 25.f;
constexpr float kPartingSpeed = 1.5f;
constexpr float kTurningSpeed = 2.f;

int TrianglesOf(const slicing::SplitObject& half) {
    // The triangle list holds three vertex indices for each triangle.
    return static_cast<int>(half.meshInfo()->triangles.size() / 3);
}

/// The halves start to fall, moving apart along the plane's normal; one line per cut.
void OnCut(const slicing::SplitObject::CutReport& cut) {
    char line[160];
    std::snprintf(line, sizeof line, "cut %s: %d + %d triangles in %.2f ms",
                  cut.cut.gameObject().name().c_str(), TrianglesOf(cut.positive), TrianglesOf(cut.negative),
                  cut.milliseconds);
    platform::Log::Info(line, "slicer");
    const struct {
        slicing::SplitObject& half;
        float side;
    } halves[] = {{cut.positive, 1.f}, {cut.negative, -1.f}};
    for (const auto& [half, side] : halves) {
        platform::Transform& t = half.transform();
        // The plane's normal points into the positive half, so that half's cut face looks the
        // opposite way. With a normal of (1, 0, 0), the positive half has the face direction (-1,
        // 0, 0) and is moved by +0.2 in x, the negative half by -0.2.
        const platform::Vector3 face = -side * cut.plane.normal;  // the way its cut face looks
        // Turning about the cross product of two directions by a positive angle swings the first
        // towards the second, here the cut face towards the camera. The product would be zero,
        // with no axis to normalise, if the face pointed straight at the camera or away from it.
        const platform::Vector3 lean = platform::Normalize(glm::cross(face, kCameraPosition - t.position()));
        // The lean multiplies from the left, so it turns the half about a world axis, on top of
        // the rotation it already has.
        t.SetPositionAndRotation(t.position() - kPartAtCut * face,
                                 platform::rotation::AngleAxis(kLeanAtCut, lean) * t.rotation());
        auto& body = *half.GetComponent<platform::Rigidbody>();
        // The body stops being kinematic before it gets its speeds, since a kinematic body is
        // commonly not moved by velocities in physics engines. Each half needs a Rigidbody here;
        // the pointer is used unchecked.
        body.SetIsKinematic(false);
        // Moves on in the direction of the first push, away from the other half: at 1.5 m/s each,
        // the two start to part at 3 m/s.
        body.SetVelocity(-kPartingSpeed * face);
        body.SetAngularVelocity(kTurningSpeed * lean);
    }
}

/// Hangs still (a kinematic body) until it is cut.
void Sliceable(const std::string& name, const std::shared_ptr<platform::Mesh>& mesh,
               const platform::Vector3& position, const platform::Color& color) {
    platform::GameObject& o = platform::GameObject::Create(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles({15.f, 30.f, 0.f});  // turned, so that the cut faces show
    o.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
    o.AddComponent<platform::MeshRenderer>(std::vector<platform::Material>{{name, color}});
    // Built from the vertices and triangles of the drawn mesh, so the collision shape matches what
    // is seen.
    o.AddComponent<platform::MeshCollider>().SetMesh(mesh->vertices(), mesh->triangles());
    o.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    o.AddComponent<slicing::SplitObject>().onCut = OnCut;
}

void Ground() {
    platform::GameObject& ground = platform::GameObject::Create("Ground");
    ground.transform().SetPosition({0.f, -1.5f, 0.f});
    ground.AddComponent<platform::MeshFilter>().SetSharedMesh(platform::PrimitiveMesh::Plane(12.f, 8.f));
    ground.AddComponent<platform::MeshRenderer>(
        std::vector<platform::Material>{{"Ground", {0.35f, 0.38f, 0.35f, 1.f}}});
    auto& collider = ground.AddComponent<platform::BoxCollider>();
    collider.SetSize({12.f, 0.2f, 8.f});
    // The box is 0.2 thick and centred 0.1 below the object, so its top is level with the object's
    // own height: it spans -1.7 to -1.5 in the world.
    collider.SetCenter({0.f, -0.1f, 0.f});
}

}  // namespace

void SlicerScene::Build() {
    platform::GameObject& camera = platform::GameObject::Create("Camera");
    camera.setTag(platform::Camera::kMainCameraTag);
    camera.transform().SetPosition(kCameraPosition);
    // Needs the position set above, since the direction to the origin depends on where the camera
    // stands.
    camera.transform().LookAt(platform::axis::zero);
    camera.AddComponent<platform::Camera>();
    camera.AddComponent<slicing::SplitInput>();

    Ground();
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
        // The camera and the ground have no SplitObject and are passed over, so the scene as built
        // gives 3 objects. Only root objects are looked at, so a half is listed only if it is a
        // root itself.
        if (!root->GetComponent<slicing::SplitObject>() || !filter) continue;
        const platform::Mesh& mesh = *filter->sharedMesh();
        lines += "  " + root->name() + ": " + std::to_string(mesh.vertexCount()) + " vertices, " +
                 std::to_string(mesh.triangles().size() / 3) + " triangles\n";
        ++count;
    }
    return std::to_string(count) + " objects\n" + lines;
}

}  // namespace slicer_demo
