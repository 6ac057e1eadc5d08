#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// An oriented box around the collider's center.
class BoxCollider final : public Collider {
public:
    /// Full edge lengths in the object's local space. [Units: m] [Limit: > 0]
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);

private:
    std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale, bool dynamic) const override;

    Vector3 size_{1.f};
};

}  // namespace platform
