#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// Where a finger is in its life on the screen; the values are fixed (0 to 4).
enum class TouchPhase : int {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
    Canceled = 4,
};

/// One finger on the screen as the current frame sees it.
struct Touch {
    /// Stable for the finger's whole contact; the mouse's primary button is finger 0.
    int fingerId = 0;
    /// Pixels from the bottom-left corner of the screen.
    Vector2 position{0.f};
    /// Pixels moved since the previous frame; zero in the frame the touch began.
    Vector2 deltaPosition{0.f};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
