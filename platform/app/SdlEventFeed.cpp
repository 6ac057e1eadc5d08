/*
 * Translates one SDL mouse event at a time, converting its position with ToScreen and choosing the
 * Input call by button and direction. It keeps no button state of its own: whether a motion is a
 * drag comes from the event itself.
 */
#include "platform/app/SdlEventFeed.h"

#include "platform/input/Input.h"

namespace platform {
namespace {

/// The engine's button for an SDL button other than the left one; -1 for those it has none for.
int PointerButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_RIGHT: return Input::kSecondaryButton;
        case SDL_BUTTON_MIDDLE: return Input::kMiddleButton;
        default: return -1;
    }
}

}  // namespace

// The half point aims at the middle of the SDL point, and y is flipped before scaling. With a
// 800x600 window, a 1600x1200 drawable and the picture at 0,0, point (0, 0) becomes (1, 1199).
Vector2 SdlEventFeed::ToScreen(int x, int y) const {
    const Vector2 scale = drawable_ / window_;
    return Vector2{(static_cast<float>(x) + 0.5f) * scale.x,
                   (window_.y - static_cast<float>(y) - 0.5f) * scale.y} -
           picture_;
}

void SdlEventFeed::Feed(const SDL_Event& event, Input& input) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const Vector2 at = ToScreen(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT) {
                down ? input.Press(at, 0) : input.Release(at, 0);
            } else if (const int button = PointerButton(event.button.button); button >= 0) {
                // Buttons that map to -1 never get here, so extra mouse buttons are ignored.
                down ? input.PressButton(button, at) : input.ReleaseButton(button, at);
            }
            break;
        }
        case SDL_MOUSEMOTION: {
            const Vector2 at = ToScreen(event.motion.x, event.motion.y);
            (event.motion.state & SDL_BUTTON_LMASK) ? input.Move(at, 0) : input.MovePointer(at);
            break;
        }
        default: break;
    }
}

}  // namespace platform
