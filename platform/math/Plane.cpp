/*
 * Solves dot(normal, origin + t * direction) + distance = 0 for t, treating a near-zero slope
 * along the normal as parallel.
 */
#include "platform/math/Plane.h"

#include <cmath>

namespace platform {

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float toPlane = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-12f) {
        enter = 0.f;
        return false;
    }
    enter = toPlane / along;
    return enter > 0.f;
}

}  // namespace platform
