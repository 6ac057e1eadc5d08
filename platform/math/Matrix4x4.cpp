/*
 * Builds transforms and applies them to points and directions, which differ in the fourth
 * component: 1 lets the translation act, 0 leaves it out.
 */
#include "platform/math/Matrix4x4.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return glm::translate(Matrix4x4(1.f), position) * glm::mat4_cast(rotation) *
           glm::scale(Matrix4x4(1.f), scale);
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
    const glm::vec4 p = m * glm::vec4(point, 1.f);
    return Vector3(p) / p.w;
}

// Ignores the resulting w, so it suits matrices whose last row is 0, 0, 0, 1, as TRS builds.
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) {
    return Vector3(m * glm::vec4(point, 1.f));
}
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& direction) {
    return Vector3(m * glm::vec4(direction, 0.f));
}

}  // namespace platform
