/*
 * Turns radius, height and axis into a Bullet capsule. Each setter stores its value and calls
 * ShapeChanged, so a running collider gets a new shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace platform {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis direction) {
    direction_ = direction;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vector3& scale, bool) const {
    const Vector3 s = glm::abs(scale);
    const int along = static_cast<int>(direction_);
    // The modulo finds the two axes across the capsule; the larger scale wins, as the
    // cross-section stays round. Defaults under scale (1, 2, 3) give radius 1.5, length 4 and 1
    // between the centres.
    const float radius = radius_ * std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    // Bullet measures the capsule between the centres of its caps.
    const float between = std::max(0.f, height_ * s[along] - 2.f * radius);
    switch (direction_) {
        case Axis::X: return std::make_unique<btCapsuleShapeX>(radius, between);
        case Axis::Z: return std::make_unique<btCapsuleShapeZ>(radius, between);
        case Axis::Y: break;
    }
    return std::make_unique<btCapsuleShape>(radius, between);
}

}  // namespace platform
