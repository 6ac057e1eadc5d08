/*
 * Supplies a ball shape for Bullet, sized by radius and scale.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace platform {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vector3& scale, bool) const {
    // Mirrored axes count by size: scale (-2, 1, 1) doubles the radius.
    const Vector3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(radius_ * std::max({s.x, s.y, s.z}));
}

}  // namespace platform
