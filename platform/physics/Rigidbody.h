#pragma once

#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"

namespace platform {

struct PhysicsBody;

/// How Rigidbody::AddForce applies its vector.
enum class ForceMode {
    /// A push over the next fixed step. [Units: N]
    Force,
    /// An instant change of momentum. [Units: N·s]
    Impulse,
};

/// Puts its object (and the colliders of the object and of its children without a body of
/// their own) under the simulation. A dynamic body falls and is pushed, and its transform is
/// written after each fixed step; a kinematic body follows its transform and pushes others.
/// Velocities read zero and pushes do nothing while the body is not running.
class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    /// A copy takes the settings; its velocities start at zero.
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;

    /// [Units: kg] [Limit: > 0]
    float mass() const { return mass_; }
    void SetMass(float mass);
    /// Share of the velocity lost per second: each step keeps (1 − drag × step). [Limit: >= 0]
    float drag() const { return drag_; }
    void SetDrag(float drag);
    /// The same for the angular velocity. [Limit: >= 0]
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool useGravity);
    /// Kinematic: moved by its transform only, not by forces, contacts or gravity.
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool isKinematic);

    /// World space. [Units: m/s]
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// World axes. [Units: rad/s]
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& angularVelocity);
    /// Pushes the body at its center; nothing on a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // See Behaviour.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct PhysicsBody;

    void SettingsChanged();

    float mass_ = 1.f;
    float drag_ = 0.f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    PhysicsBody* body_ = nullptr;
};

}  // namespace platform
