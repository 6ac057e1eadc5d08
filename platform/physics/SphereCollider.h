#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A ball around the collider's center; scaled by the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    /// [Units: m] [Limit: > 0]
    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale, bool dynamic) const override;

    float radius_ = 0.5f;
};

}  // namespace platform
