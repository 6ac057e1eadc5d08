#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"

namespace game {

/// What the rules of the game show and read on the screens: the screens implement it, and the
/// scene's builder hands the implementation to the game manager, so that the world never
/// names a screen.
class GameScreens : public platform::Component {
public:
    /// Hides the main page, the in-level display, the settings and the game-over screen at
    /// once, in this order.
    virtual void HideAllUI() = 0;
    /// Pops the main page in (the box bar in edit mode, the level caption).
    virtual void ShowMainPage() = 0;
    /// Pops the in-level display in (the box bar in play mode, the touch panel bound).
    virtual void ShowLevelDisplay() = 0;
    /// Ends the level with the win or lose panel.
    virtual void ShowGameOver(bool isWin) = 0;
    /// A new toast with this text under the game manager's TopUINode.
    virtual void ShowToast(const std::string& msg) = 0;
    /// Rebuilds the box bar from the record and the field. true: edit mode.
    virtual void SetBoxBarState(bool canRemoveMonster) = 0;
    /// Shows how far the capture beam has come. [Limit: 0..1]
    virtual void SetCaptureFill(float share) = 0;
    /// The aim marker's screen point, through which the capture beam is cast. [Units: pixels]
    virtual platform::Vector3 AimPoint() const = 0;
    /// Shows that the beamed monster cannot be captured.
    virtual void PlayCaptureRefused() = 0;
};

}  // namespace game
