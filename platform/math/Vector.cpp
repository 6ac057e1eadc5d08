/*
 * Vector helpers that stay defined for near-zero input: normalising, comparing, measuring angles
 * and stepping towards a target. The Normalize and Angle overloads forward to one template each,
 * so all dimensions share the same thresholds. RotateTowards steps direction and length separately
 * and falls back to MoveTowards when either vector is too short to have a direction.
 */
#include "platform/math/Vector.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace platform {
namespace {

template <class V>
V NormalizeOrZero(const V& v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : V(0.f);
}

template <class V>
float AngleBetween(const V& from, const V& to) {
    // The product of both lengths, from a single square root; the check below keeps a zero vector
    // from causing a division by zero.
    const float s = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (s < 1e-15f) return 0.f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos would give NaN.
    return std::acos(std::clamp(glm::dot(from, to) / s, -1.f, 1.f)) * mathf::kRad2Deg;
}

}  // namespace

Vector2 Normalize(const Vector2& v) { return NormalizeOrZero(v); }
Vector3 Normalize(const Vector3& v) { return NormalizeOrZero(v); }
Vector4 Normalize(const Vector4& v) { return NormalizeOrZero(v); }

bool Approximately(const Vector2& a, const Vector2& b) {
    const Vector2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

bool Approximately(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

float Angle(const Vector2& from, const Vector2& to) { return AngleBetween(from, to); }
float Angle(const Vector3& from, const Vector3& to) { return AngleBetween(from, to); }

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 d = target - current;
    const float dist = glm::length(d);
    // Lands exactly on the target instead of overshooting: from 0 towards 10, a step of 3 gives 3
    // and a step of 12 gives 10. The zero test also prevents a division by zero when the step is
    // negative.
    if (dist <= maxDistanceDelta || dist == 0.f) return target;
    return current + d / dist * maxDistanceDelta;
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta) {
    const float lenA = glm::length(current);
    const float lenB = glm::length(target);
    if (lenA <= 1e-5f || lenB <= 1e-5f) return MoveTowards(current, target, maxMagnitudeDelta);

    const Vector3 a = current / lenA;
    const Vector3 b = target / lenB;
    const float length = mathf::MoveTowards(lenA, lenB, maxMagnitudeDelta);
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.f, 1.f));
    if (angle <= maxRadiansDelta) return b * length;

    Vector3 axisOfTurn = glm::cross(a, b);
    // The cross product of unit vectors has the length of the sine of their angle, so near 180
    // degrees it is too short to normalise.
    if (glm::dot(axisOfTurn, axisOfTurn) < 1e-12f) {
        // Opposite directions: turn about any axis perpendicular to a.
        axisOfTurn = glm::cross(a, std::abs(a.y) < 0.99f ? axis::up : axis::right);
    }
    axisOfTurn = glm::normalize(axisOfTurn);
    // Rodrigues' rotation of a about the axis; a is perpendicular to it.
    const Vector3 turned =
        a * std::cos(maxRadiansDelta) + glm::cross(axisOfTurn, a) * std::sin(maxRadiansDelta);
    return glm::normalize(turned) * length;
}

}  // namespace platform
