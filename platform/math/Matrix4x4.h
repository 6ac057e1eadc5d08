#pragma once

#include <glm/mat4x4.hpp>

#include "platform/math/Quaternion.h"

namespace platform {

using Matrix4x4 = glm::mat4;

/// Translation, then rotation, then scale, applied to points right to left: T * R * S.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);  // with the perspective divide
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point);
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& direction);

}  // namespace platform
