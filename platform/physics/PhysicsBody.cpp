/*
 * Converts vectors and poses between the engine's types and Bullet's, and sets up the Bullet half
 * of a body.
 */
#include "platform/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Rigidbody.h"

namespace platform {

btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }

Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    // btQuaternion takes w last, while the engine's Quaternion takes it first.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

PhysicsBody::PhysicsBody(PhysicsWorld& world_, GameObject& object_, Rigidbody* rigidbody_, std::uint64_t id_)
    : world(world_),
      object(object_),
      rigidbody(rigidbody_),
      id(id_),
      compound(std::make_unique<btCompoundShape>()) {
    // Mass 0 and an empty compound are a start: PhysicsWorld::Rebuild sets shape, mass and flags
    // before the body enters the world.
    native =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.f, nullptr, compound.get()));
    // BodyOf reads this pointer back, so a PhysicsBody must keep its address.
    native->setUserPointer(this);
}

PhysicsBody::~PhysicsBody() = default;

bool PhysicsBody::dynamic() const { return rigidbody && !rigidbody->isKinematic(); }

Collider* PhysicsBody::ColliderAt(int shapePart, int index) const {
    if (children.empty()) return nullptr;
    if (shapePart == -1 && index >= 0 && index < static_cast<int>(children.size())) return children[index];
    return children.front();
}

}  // namespace platform
