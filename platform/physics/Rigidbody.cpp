/*
 * Keeps the settings of a simulated object and passes them to its Bullet body. Settings live in
 * the component and outlast the body; velocities live in Bullet and exist only between OnEnable
 * and OnDisable. A changed setting goes through SettingsChanged to PhysicsWorld::Rebuild, while
 * velocities and forces go straight to the native body.
 */
#include "platform/physics/Rigidbody.h"

#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// body_ is left out, so a copy starts without a body and two components do not share one.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      mass_(other.mass_),
      drag_(other.drag_),
      angularDrag_(other.angularDrag_),
      useGravity_(other.useGravity_),
      isKinematic_(other.isKinematic_) {}

Rigidbody::~Rigidbody() {
    // Null after OnDisable; this covers destruction while still in the world.
    if (body_) body_->world.Remove(*this);
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats mass 0 as immovable.
    PLATFORM_ASSERT(mass > 0.f, "Rigidbody::SetMass: mass " + std::to_string(mass) + " must be > 0");
    mass_ = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    PLATFORM_ASSERT(drag >= 0.f, "Rigidbody::SetDrag: drag " + std::to_string(drag) + " must be >= 0");
    drag_ = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    PLATFORM_ASSERT(angularDrag >= 0.f,
                    "Rigidbody::SetAngularDrag: drag " + std::to_string(angularDrag) + " must be >= 0");
    angularDrag_ = angularDrag;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const {
    return body_ ? FromBullet(body_->native->getLinearVelocity()) : axis::zero;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!body_) return;
    body_->native->setLinearVelocity(ToBullet(velocity));
    // A sleeping body would hold the new velocity without moving.
    body_->native->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBullet(body_->native->getAngularVelocity()) : axis::zero;
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
    if (!body_) return;
    body_->native->setAngularVelocity(ToBullet(angularVelocity));
    body_->native->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!body_ || isKinematic_) return;
    // On 2 kg, an impulse of 10 adds 5 m/s at once; a force of 10 adds 0.1 m/s over a 0.02 s step.
    if (mode == ForceMode::Impulse)
        body_->native->applyCentralImpulse(ToBullet(force));
    else
        body_->native->applyCentralForce(ToBullet(force));
    body_->native->activate(true);
}

void Rigidbody::OnEnable() { Engine::Current().System<PhysicsWorld>().Add(*this); }

void Rigidbody::OnDisable() {
    if (body_) body_->world.Remove(*this);
}

void Rigidbody::SettingsChanged() {
    // Without a body the stored value waits for the Rebuild in Add.
    if (body_) body_->world.Rebuild(*body_);
}

}  // namespace platform
