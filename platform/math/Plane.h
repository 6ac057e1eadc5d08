#pragma once

#include "platform/math/Ray.h"

namespace platform {

/// A plane with unit normal n and distance d: dot(n, x) + d = 0 for the points x on it.
struct Plane {
    Plane() = default;
    /// n = the normalised normal, d = -dot(n, point).
    Plane(const Vector3& normal_, const Vector3& point)
        : normal(Normalize(normal_)), distance(-glm::dot(normal, point)) {}
    Plane(const Vector3& normal_, float distance_) : normal(Normalize(normal_)), distance(distance_) {}

    /// Signed distance, positive on the side the normal points to.
    float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
    bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.f; }
    /// Distance along the ray to the plane; false when the ray is parallel or points away.
    bool Raycast(const Ray& ray, float& enter) const;

    Vector3 normal{0.f, 1.f, 0.f};
    float distance = 0.f;
};

}  // namespace platform
