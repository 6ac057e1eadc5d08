#pragma once

// Rotations. Euler angles are degrees, applied Z, then X, then Y (pitch about X, yaw about Y),
// read back in [0, 360). A positive pitch tilts forward down; a positive yaw turns it right.

#include <glm/gtc/quaternion.hpp>

#include "platform/math/Vector.h"

namespace platform {

using Quaternion = glm::quat;

namespace rotation {

inline const Quaternion identity{1.f, 0.f, 0.f, 0.f};

Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
/// Euler angles of `q`, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The rotation that turns forward onto `forward` with up as near `up` as it can; identity
/// for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = axis::up);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped to [0, 1]
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
/// Turns `from` towards `to` by at most `maxDegreesDelta`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
/// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);

}  // namespace rotation
}  // namespace platform
