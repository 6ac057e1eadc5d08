#pragma once

#include <cstdint>
#include <string>

#include "game/screens/UI.h"

namespace platform {
class Text;
}

namespace game {

/// The main page: the level caption, the box bar in edit mode, the start and settings
/// buttons.
class MainPageUI final : public UI {
public:
    /// The level caption (LevelCaption of the level number).
    platform::Ref<platform::Text> levelLab;

    using UI::ShowUI;
    // See UI::ShowUI: also rebuilds the box bar in edit mode and writes the caption.
    void ShowUI() override;

    /// The start button: the click, then the level starts.
    void StartGameClick();
    /// The settings button: the click, then the settings popup over this page.
    void OpenSettingClick();

    /// Back from a level or a level change: every screen hidden, the main page shown (with
    /// the box bar) and then the current level's map rebuilt.
    static void ReturnToMainPage();
    /// The caption of level number `levelNumber` (1 for the first) in the current language,
    /// as the main page and the box bar's lock captions show it.
    static std::string LevelCaption(std::int32_t levelNumber);

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;
};

}  // namespace game
