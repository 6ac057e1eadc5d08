#pragma once

#include "game/screens/UI.h"

namespace platform {
class RectTransform;
}

namespace game {

/// The end of a level: the win or lose panel, the publisher's native advert and interstitial,
/// the result sound and the level-end report; its back buttons lead to the main page.
class GameOverUI final : public UI {
public:
    /// Panel shown after a win, with the button of WinBackToMainClick.
    platform::Ref<platform::Transform> winNode;
    /// Panel shown after a loss, with the button of LoseBackToMainClick.
    platform::Ref<platform::Transform> loseNode;
    /// The area the native advert is shown in.
    platform::Ref<platform::RectTransform> nativeAD;

    using UI::ShowUI;
    // See UI::ShowUI: stops the level, then the adverts, the sound, the panel and the report.
    void ShowUI(bool isWin) override;

    /// The win panel's back button: the native advert removed, the next level saved, then
    /// the main page.
    void WinBackToMainClick();
    /// The lose panel's back button: the native advert removed, then the main page; the
    /// level and the stored record stay as they were.
    void LoseBackToMainClick();

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;
};

}  // namespace game
