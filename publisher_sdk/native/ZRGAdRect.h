#pragma once

#include <array>
#include <functional>

#include "platform/math/Vector.h"

namespace zrg {

/// Where a native advert goes: the UI rectangle it covers, as world corners, and the screen it
/// is shown on.
struct ZRGAdRect {
    /// World corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<platform::Vector3, 4> worldCorners{};
    /// Height of the screen. [Units: px]
    int screenHeight = 0;
};

/// World point to screen point (pixels, origin bottom-left) of the camera that draws the
/// advert's canvas. An empty one stands for a screen-overlay canvas, whose world x and y are
/// the screen point.
using ZRGAdCamera = std::function<platform::Vector3(const platform::Vector3& worldPoint)>;

}  // namespace zrg
