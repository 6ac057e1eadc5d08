#pragma once

#include <limits>

namespace platform::mathf {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = 0.017453292f;
inline constexpr float kRad2Deg = 57.29578f;
/// The smallest positive float step.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
/// 0 below 0, 1 above 1; a NaN stays NaN.
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
/// Keeps t in [0, length).
float Repeat(float t, float length);
/// Shortest signed difference from `current` to `target`, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowards(float current, float target, float maxDelta);
/// Nearly equal, relative to the magnitudes.
bool Approximately(float a, float b);

/// Critically damped follow of `target`: `velocity` is the caller's state across calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);

}  // namespace platform::mathf
