#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;

/// One point where two colliders touch.
struct ContactPoint {
    /// On the other collider's surface, world space. [Units: m]
    Vector3 point{0.f};
    /// Unit normal at the point, pointing from the other collider towards the receiver.
    Vector3 normal{0.f, 1.f, 0.f};
    /// Negative while the two overlap. [Units: m]
    float separation = 0.f;
};

/// What Behaviour::OnCollisionEnter receives when its object's collider begins to touch another:
/// the other collider, its object and body, and the contact points. The pointers are valid
/// during the call only.
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    /// The other collider's body, or nullptr for a static collider.
    Rigidbody* rigidbody = nullptr;
    std::vector<ContactPoint> contacts;
};

}  // namespace platform
