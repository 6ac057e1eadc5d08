/*
 * Handles the settings popup, whose switches live in the user record and not in the popup. Each
 * switch click flips its flag there and redraws the on and off nodes from it. The level buttons
 * share ChangeLevel, which steps and saves the level before leaving for the main page.
 */
#include "game/screens/SettingUI.h"

#include "game/screens/MainPageUI.h"
#include "game/screens/ScreenAudio.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Matter.h"
#include "game/world/UserData.h"
#include "platform/core/GameObject.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"

namespace game {

namespace {
// Returns a reference into the record, so the click handlers' assignments change the record
// itself.
SetData& Switches() { return GameSet::instance().userData->setData; }
}  // namespace

void SettingUI::ShowUI() {
    UI::ShowUI();
    SetUIState();
}

void SettingUI::SetUIState() {
    // Turning all four nodes off first leaves exactly one node per switch active, whatever was
    // shown before.
    for (const auto* node : {&audioOnNode, &audioOffNode, &shakeOnNode, &shakeOffNode})
        (*node)->gameObject().SetActive(false);
    (Switches().soundOn ? audioOnNode : audioOffNode)->gameObject().SetActive(true);
    (Switches().vibrationOn ? shakeOnNode : shakeOffNode)->gameObject().SetActive(true);
}

void SettingUI::ChangeAudioClick() {
    ScreenAudio::Play(&Matter::BtnAudio);
    Switches().soundOn = !Switches().soundOn;
    SetUIState();
    // Must follow the flip, so that the music is set from the new value.
    GameSet::instance().gameManager->SetBGMState();
}

void SettingUI::ChangeShakeClick() {
    ScreenAudio::Play(&Matter::BtnAudio);
    Switches().vibrationOn = !Switches().vibrationOn;
    SetUIState();
}

void SettingUI::NextLevel() { ChangeLevel(1); }

void SettingUI::LastLevel() { ChangeLevel(-1); }

void SettingUI::ChangeLevel(int step) {
    GameSet& set = GameSet::instance();
    set.userData->StepLevel(step);
    set.SaveUserData();
    ScreenAudio::Play(&Matter::BtnAudio);
    // Runs after the step because the main page's caption reads levelIndex. It also hides this
    // popup along with the other screens.
    MainPageUI::ReturnToMainPage();
}

void SettingUI::InFoClick() {
    ScreenAudio::Play(&Matter::BtnAudio);
    zrg::ZRGSDKManager::Instance().OpenPolicyPop();
}

void SettingUI::VisitRefs(platform::RefVisitor& v) {
    UI::VisitRefs(v);
    v(audioOnNode);
    v(audioOffNode);
    v(shakeOnNode);
    v(shakeOffNode);
}

}  // namespace game
