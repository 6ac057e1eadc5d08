#pragma once

// Vectors of the engine. Conventions: left-handed space, X right, Y up, Z forward, metres.
// Normalising gives the zero vector at a length of 1e-5 or less; two vectors are equal
// (Approximately) when the squared length of their difference is below 1e-10.

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

namespace axis {
inline constexpr Vector3 right{1.f, 0.f, 0.f};
inline constexpr Vector3 up{0.f, 1.f, 0.f};
inline constexpr Vector3 forward{0.f, 0.f, 1.f};
inline constexpr Vector3 zero{0.f, 0.f, 0.f};
inline constexpr Vector3 one{1.f, 1.f, 1.f};
}  // namespace axis

Vector2 Normalize(const Vector2& v);
Vector3 Normalize(const Vector3& v);
Vector4 Normalize(const Vector4& v);

bool Approximately(const Vector2& a, const Vector2& b);
bool Approximately(const Vector3& a, const Vector3& b);

/// Unsigned angle in degrees between two directions; 0 when either is (nearly) zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);

/// Moves `current` in a straight line towards `target` by at most `maxDistanceDelta`.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);

/// Turns the direction of `current` towards `target` by at most `maxRadiansDelta` and moves
/// its length towards the target's by at most `maxMagnitudeDelta`.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                      float maxMagnitudeDelta);

}  // namespace platform
