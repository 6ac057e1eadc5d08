#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A capsule around the collider's center, along one local axis.
class CapsuleCollider final : public Collider {
public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    /// [Units: m] [Limit: > 0]
    float radius() const { return radius_; }
    void SetRadius(float radius);
    /// Full length, caps included; below 2 × radius the capsule is a ball. [Units: m]
    float height() const { return height_; }
    void SetHeight(float height);
    Axis direction() const { return direction_; }
    void SetDirection(Axis direction);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale, bool dynamic) const override;

    float radius_ = 0.5f;
    float height_ = 2.f;
    Axis direction_ = Axis::Y;
};

}  // namespace platform
