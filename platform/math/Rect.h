/*
 * Stores a rectangle as a corner plus a size, deriving the maximum corner and the centre on
 * request.
 */
#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// An axis-aligned rectangle: x and y are its minimum corner.
struct Rect {
    Rect() = default;
    Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    static Rect MinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    // Half-open: the minimum edges are inside and the maximum edges outside, so with x = 0 and
    // width = 2, a point at 0 is in and one at 2 is not.
    bool Contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    bool operator==(const Rect&) const = default;

    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
};

}  // namespace platform
