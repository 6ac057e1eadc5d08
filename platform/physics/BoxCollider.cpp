#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/PhysicsBody.h"

namespace platform {

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vector3& scale, bool) const {
    const Vector3 half = glm::abs(size_ * scale) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBullet(half));
    // Bullet keeps its margin inside the box: thin boxes need a thinner one.
    box->setMargin(std::min(box->getMargin(), 0.5f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace platform
