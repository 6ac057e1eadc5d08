#pragma once

// Internal to platform/physics: Bullet's types are only named here; their headers stay in the
// .cpp files.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Quaternion.h"

class btCollisionShape;
class btCompoundShape;
class btQuaternion;
class btRigidBody;
class btTransform;
class btVector3;

namespace platform {

class Collider;
class GameObject;
class PhysicsWorld;
class Rigidbody;

btVector3 ToBullet(const Vector3& v);
Vector3 FromBullet(const btVector3& v);
btTransform ToBullet(const Vector3& position, const Quaternion& rotation);

/// One Bullet body of the world: a Rigidbody's, carrying the colliders of its object and of
/// the children without a body of their own, or a lone static collider's. Owned by the world.
struct PhysicsBody {
    PhysicsBody(PhysicsWorld& world, GameObject& object, Rigidbody* rigidbody, std::uint64_t id);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;

    /// Moved by the simulation: a Rigidbody that is not kinematic.
    bool dynamic() const;
    /// The collider that a contact or ray hit names by compound child (`shapePart` -1) or by
    /// a triangle of a mesh (part >= 0, which names no collider: the first one stands in).
    Collider* ColliderAt(int shapePart, int index) const;

    PhysicsWorld& world;
    GameObject& object;
    Rigidbody* const rigidbody;  // nullptr: a static collider
    const std::uint64_t id;
    std::vector<Collider*> colliders;
    /// Colliders in the order of the compound's children (colliders without a shape left out).
    std::vector<Collider*> children;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> native;
    /// The transform's world pose and layer when last exchanged with Bullet.
    Vector3 syncedPosition{0.f};
    Quaternion syncedRotation{1.f, 0.f, 0.f, 0.f};
    int layer = 0;
};

}  // namespace platform
