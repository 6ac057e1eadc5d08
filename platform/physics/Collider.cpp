/*
 * Ties a collider to the body that carries it: while body_ is set, removal and shape changes go
 * through that body's world, otherwise they do nothing.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

// body_ stays null in the copy, so destroying it leaves the original's body alone.
Collider::Collider(const Collider& other) : Behaviour(other), center_(other.center_) {}

Collider::~Collider() {
    if (body_) body_->world.Remove(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

void Collider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::OnEnable() { Engine::Current().System<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (body_) body_->world.Remove(*this);
}

void Collider::ShapeChanged() {
    if (body_) body_->world.Rebuild(*body_);
}

}  // namespace platform
