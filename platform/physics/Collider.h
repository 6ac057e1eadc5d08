#pragma once

#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"

class btCollisionShape;

namespace platform {

struct PhysicsBody;
class Rigidbody;

/// Base of the shapes that objects collide with. A running collider belongs to the nearest
/// running Rigidbody on its object or an ancestor (at the time it starts), else it is static
/// and follows its transform. The shape takes the object's scale when it starts or changes.
/// A disabled collider neither touches nor is hit by rays.
class Collider : public Behaviour {
public:
    Collider() = default;
    /// A copy takes the settings and none of the world's state.
    Collider(const Collider& other);
    ~Collider() override;

    /// The body that moves this collider; nullptr while static or not running.
    Rigidbody* attachedRigidbody() const;
    /// Offset of the shape in the object's local space. [Units: m]
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // See Behaviour.
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A setting of the shape changed: a running collider rebuilds its body's shape.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct PhysicsBody;

    /// The shape around the object's origin with `scale` applied (the center is placed by the
    /// body); `dynamic` when a moving body carries it. nullptr: nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale, bool dynamic) const = 0;

    Vector3 center_{0.f};
    PhysicsBody* body_ = nullptr;
};

}  // namespace platform
