#pragma once

#include "game/screens/UI.h"
#include "platform/math/Vector.h"
#include "platform/ui/Listener.h"

namespace platform {
class Animation;
class Image;
class Transform;
}  // namespace platform

namespace game {

class JoysticksPanel;

/// The display of a level being played: the touch panel that feeds the finger to the Player,
/// the aim marker the capture beam is cast through, the capture bar and the animation of a
/// refused capture. Showing it also puts the box bar into play mode.
class GameUI final : public UI {
public:
    /// The touch panel over the play area (listening on its parent).
    platform::Ref<JoysticksPanel> touch;
    /// The aim marker: its world x and y are its screen point in pixels.
    platform::Ref<platform::Transform> starUI;
    /// Capture progress. [Limit: fill 0..1]
    platform::Ref<platform::Image> bar;
    /// Played when the beamed monster cannot be captured.
    platform::Ref<platform::Animation> errorAni;

    /// The process's touch callback (finger down / up on the play area to Player::DealTouch),
    /// made on first use and shared by every showing of every display.
    static const platform::Listener<bool>& TouchCallback();
    /// The process's drag callback (pixel delta to Player::DealDrag), likewise.
    static const platform::Listener<platform::Vector2>& DragCallback();

    using UI::ShowUI;
    // See UI::ShowUI
    void ShowUI() override;

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;
};

}  // namespace game
