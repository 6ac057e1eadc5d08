#pragma once

#include <SDL.h>

#include "platform/math/Vector.h"

namespace platform {

class Input;

/// Turns SDL's mouse events into the engine's input: the left button is finger 0 (press,
/// move while held, release), the right and middle buttons are pointer buttons 1 and 2, and
/// motion with the left button up moves the pointer. SDL measures in window points from the
/// top-left; the engine in pixels of the picture from its bottom-left.
class SdlEventFeed {
public:
    /// `window`: size in SDL's points; `drawable`: size in pixels [Limit: both > 0];
    /// `picture`: the picture's bottom-left corner in the drawable, in pixels.
    SdlEventFeed(const Vector2& window, const Vector2& drawable, const Vector2& picture = {0.f, 0.f})
        : window_(window), drawable_(drawable), picture_(picture) {}

    /// The pixel centre under the SDL point, from the picture's bottom-left.
    Vector2 ToScreen(int x, int y) const;
    /// Feeds a mouse event to `input`; other events are left alone.
    void Feed(const SDL_Event& event, Input& input) const;

private:
    Vector2 window_, drawable_, picture_;
};

}  // namespace platform
