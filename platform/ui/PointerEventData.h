#pragma once

#include "platform/math/Vector.h"

namespace platform {

/// What a pointer event tells its handler. Positions are screen pixels from the bottom-left.
struct PointerEventData {
    /// The finger of the touch (the mouse's primary button is finger 0).
    int pointerId = 0;
    /// Where the pointer is now.
    Vector2 position{0.f};
    /// Pixels moved since the previous frame; zero in the frame the pointer went down.
    Vector2 delta{0.f};
    /// Where the pointer went down.
    Vector2 pressPosition{0.f};
    /// A drag has begun (the pointer moved 10 pixels or more from its press position).
    bool dragging = false;
};

}  // namespace platform
