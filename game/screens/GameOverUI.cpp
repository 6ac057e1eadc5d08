/*
 * Ends a level on screen and leads back to the main page. ShowUI stops the game, shows the adverts
 * and the result, and reports the level; the back handlers take the native advert down first, and
 * only the win handler advances the stored level.
 */
#include "game/screens/GameOverUI.h"

#include "game/screens/MainPageUI.h"
#include "game/screens/ScreenAudio.h"
#include "game/world/GameSet.h"
#include "game/world/Matter.h"
#include "game/world/UserData.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"

namespace game {

void GameOverUI::ShowUI(bool isWin) {
    GameSet& set = GameSet::instance();
    set.isGameRunning = false;
    UI::ShowUI(isWin);
    winNode->gameObject().SetActive(false);
    loseNode->gameObject().SetActive(false);
    zrg::ZRGSDKManager& sdk = zrg::ZRGSDKManager::Instance();
    if (sdk.IsReadyNativeAd()) sdk.ShowNative(*nativeAD, nullptr, "");
    set.PlayInsertAD(isWin ? zrg::ZRGIVAdPositionName::IV_Success : zrg::ZRGIVAdPositionName::IV_Fail);
    ScreenAudio::Play(isWin ? &Matter::winAudio : &Matter::loseAudio);
    (isWin ? winNode : loseNode)->gameObject().SetActive(true);
    // The index counts from zero, so levelIndex 0 is reported as level 1. It still names the level
    // just played, because StepLevel runs only on the win button.
    sdk.LevelEnd(set.userData->levelIndex + 1,
                 isWin ? zrg::StageResult::StageSucc : zrg::StageResult::StageFail);
}

void GameOverUI::WinBackToMainClick() {
    zrg::ZRGSDKManager::Instance().RemoveNative();
    GameSet& set = GameSet::instance();
    // The step comes before the save, so the stored record already holds the next level.
    set.userData->StepLevel(1);
    set.SaveUserData();
    ScreenAudio::Play(&Matter::BtnAudio);
    MainPageUI::ReturnToMainPage();
}

void GameOverUI::LoseBackToMainClick() {
    zrg::ZRGSDKManager::Instance().RemoveNative();
    ScreenAudio::Play(&Matter::BtnAudio);
    MainPageUI::ReturnToMainPage();
}

void GameOverUI::VisitRefs(platform::RefVisitor& v) {
    UI::VisitRefs(v);
    v(winNode);
    v(loseNode);
    v(nativeAD);
}

}  // namespace game
