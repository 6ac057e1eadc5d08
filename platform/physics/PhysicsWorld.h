#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/core/LayerMask.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class Engine;
class Rigidbody;
struct PhysicsBody;

/// The engine's rigid-body world (over Bullet): the bodies of running Rigidbody and Collider
/// components, the layer collision matrix, ray casts, and the contact calls after each step.
/// Gravity is 9.81 m/s² downwards. Components reach it with Engine::Current().System<...>().
class PhysicsWorld final : public EngineSystem {
public:
    /// Longest ray a cast follows; an unlimited cast stops here. [Units: m]
    static constexpr float kMaxRayLength = 10000.f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;

    /// Brings static and kinematic bodies to their transforms, steps, writes dynamic bodies'
    /// poses to their transforms, then calls OnCollisionEnter on the running behaviours of
    /// both objects of each pair that began touching in this step. See EngineSystem.
    void OnFixedStep(float fixedDeltaTime) override;

    /// The nearest collider along the ray within `maxDistance` whose object's layer is in
    /// `layerMask`. Bodies are brought to their transforms first.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                 std::uint32_t layerMask = LayerMask::kDefaultRaycastLayers);

    /// Whether objects of layers `a` and `b` pass through each other (all collide at first).
    /// Layers are 0 to 31.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    /// Rebuilds the shape, mass and flags of a body after a change of its colliders or settings.
    void Rebuild(PhysicsBody& body);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
