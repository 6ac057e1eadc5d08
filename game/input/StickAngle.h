#pragma once

#include "platform/math/Vector.h"

namespace game {

/// Angles of an on-screen stick's offset, measured from straight up.
class StickAngle {
public:
    /// Unsigned angle between the offset and up, in [0, 180]; 0 for a (nearly) zero offset.
    /// [Units: degrees]
    static float FromUp(const platform::Vector2& offset);
    /// Clockwise from up: 90 right, 180 down, 270 left; straight up and zero give 360.
    /// [Units: degrees] [Limit: (0, 360]]
    static float ClockwiseFromUp(const platform::Vector2& offset);
};

}  // namespace game
