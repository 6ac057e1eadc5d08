/*
 * Converts Euler degrees, axis and angle, and view directions to quaternions, and turns one
 * rotation towards another. Euler turns about z first, then x, then y, and EulerAngles takes apart
 * the matrix of that same order, so the two must change together.
 */
#include "platform/math/Quaternion.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>
#include <glm/mat3x3.hpp>

#include "platform/math/Mathf.h"

namespace platform::rotation {
namespace {

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0.f) d += 360.f;
    // A tiny negative angle plus 360 can round to 360 itself, which must read as 0.
    return d >= 360.f ? 0.f : d;
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) *
           AngleAxis(degrees.z, axis::forward);
}

Vector3 EulerAngles(const Quaternion& q) {
    // The matrix of q is Ry * Rx * Rz; m[c][r] is column c, row r.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the entry just past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
    const float x = std::asin(sinX);
    float y, z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn about the vertical into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {Wrap360(x * mathf::kRad2Deg), Wrap360(y * mathf::kRad2Deg), Wrap360(z * mathf::kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axisOfTurn) {
    const Vector3 n = Normalize(axisOfTurn);
    if (n == axis::zero) return identity;
    return glm::angleAxis(degrees * mathf::kDeg2Rad, n);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    if (z == axis::zero) return identity;
    Vector3 x = Normalize(glm::cross(up, z));
    // An `up` parallel to `forward` gives no side direction, so another axis stands in: the
    // vertical, or right when `forward` is itself nearly vertical.
    if (x == axis::zero) x = Normalize(glm::cross(std::abs(z.y) < 0.99f ? axis::up : axis::right, z));
    const Vector3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, t); }
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, mathf::Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the abs; acos gives half the angle.
    const float d = std::min(std::abs(glm::dot(a, b)), 1.f);
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * mathf::kRad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Also avoids a division by zero below. At 90 degrees apart, a step of 30 gives t = 1/3.
    if (angle == 0.f) return to;
    return SlerpUnclamped(from, to, std::min(1.f, maxDegreesDelta / angle));
}

}  // namespace platform::rotation
