#include "game/input/StickAngle.h"

namespace game {

float StickAngle::FromUp(const platform::Vector2& offset) {
    return platform::Angle(platform::Normalize(offset), platform::Vector2(0.f, 1.f));
}

float StickAngle::ClockwiseFromUp(const platform::Vector2& offset) {
    const float a = FromUp(offset);
    // The z of (n.x, n.y, 0) x (0, 1, 0) is n.x: positive on the right half.
    return platform::Normalize(offset).x > 0.f ? a : 360.f - a;
}

}  // namespace game
