/*
 * Runs the main page: showing it pops the screen in, rebuilds the box bar in edit mode and writes
 * the level caption from the saved record. The button handlers play the click and hand over to the
 * game manager or the settings popup. ReturnToMainPage is static, so other screens can come back
 * here without holding a page.
 */
#include "game/screens/MainPageUI.h"

#include <string>

#include "game/screens/ScreenAudio.h"
#include "game/screens/ScreenSet.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/GameTexts.h"
#include "game/world/Matter.h"
#include "game/world/UserData.h"
#include "platform/localization/TranslateOptions.h"
#include "platform/ui/Text.h"

namespace game {

void MainPageUI::ShowUI() {
    UI::ShowUI();
    GameSet& set = GameSet::instance();
    set.gameManager->screens->SetBoxBarState(true);
    // levelIndex counts from 0, captions from 1: index 4 is captioned as level 5.
    levelLab->text = LevelCaption(set.userData->levelIndex + 1);
}

void MainPageUI::StartGameClick() {
    ScreenAudio::Play(&Matter::BtnAudio);
    GameSet::instance().gameManager->StartGame();
}

void MainPageUI::OpenSettingClick() {
    ScreenAudio::Play(&Matter::BtnAudio);
    ScreenSet::Of(*GameSet::instance().gameManager).settingUI->ShowUI();
}

void MainPageUI::ReturnToMainPage() {
    GameManager& manager = *GameSet::instance().gameManager;
    // Hiding comes first because the screens' HideAllUI covers the main page too.
    manager.HideAllUI();
    manager.screens->ShowMainPage();
    manager.SetMapState();
}

std::string MainPageUI::LevelCaption(std::int32_t levelNumber) {
    const std::string number = std::to_string(levelNumber);
    platform::TranslateOptions options;
    options.parameters["level"] = number;
    // Terms without the caption still show which level it is.
    return GameSet::instance().localization.Translate(texts::levelCaptionTerm, options).value_or(number);
}

void MainPageUI::VisitRefs(platform::RefVisitor& v) {
    UI::VisitRefs(v);
    v(levelLab);
}

}  // namespace game
