/*
 * Plain colour value with exact comparison, channel-wise tinting and named constants; no operation
 * clamps its channels.
 */
#pragma once

namespace platform {

/// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

    bool operator==(const Color&) const = default;
    // Replaces alpha only; the colour channels are not multiplied by it.
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

}  // namespace platform
