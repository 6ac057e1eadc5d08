/*
 * Scalar helpers for interpolation, angles and smoothing that keep no state: SmoothDamp leaves its
 * velocity in the caller's variable. Lerp and InverseLerp clamp through Clamp01, and DeltaAngle
 * builds on Repeat.
 */
#include "platform/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace platform::mathf {

float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
float Clamp01(float value) { return value < 0.f ? 0.f : (value > 1.f ? 1.f : value); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends give 0 instead of dividing by zero.
float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.f; }

float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.f, length); }

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20.
    float delta = Repeat(target - current, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

bool Approximately(float a, float b) {
    // The compare is strict, so the tiny absolute term is what makes two zeros equal.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), kEpsilon * 8.f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), the decay of a critically damped spring, by a polynomial that stays
    // stable for large steps.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limits the distance to chase, and with it the speed; `target` then moves to match, which is
    // why `goal` keeps the real one.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((goal - current > 0.f) == (output > goal)) {
        output = goal;
        velocity = deltaTime > 0.f ? (output - goal) / deltaTime : 0.f;
    }
    return output;
}

}  // namespace platform::mathf
