/*
 * Carries out the game rules' display requests by passing each to the screen or bar in charge. The
 * full screens are reached through UI's virtual ShowUI and HideUI, so each runs its own version.
 * Toasts are the exception: they are instantiated per message instead of being held here.
 */
#include "game/screens/ScreenSet.h"

#include "game/screens/GameUI.h"
#include "game/screens/MonsterBarUI.h"
#include "game/screens/ToastUI.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Matter.h"
#include "platform/animation/Animation.h"
#include "platform/base/Assert.h"
#include "platform/core/ObjectCloner.h"
#include "platform/ui/Image.h"

namespace game {

ScreenSet& ScreenSet::Of(const GameManager& manager) {
    // The manager knows its screens only as GameScreens; the lookup on the same object recovers
    // this type, and with it members such as settingUI.
    ScreenSet* set = manager.screens->GetComponent<ScreenSet>();
    PLATFORM_ASSERT(set, "the game manager's screens are not a screen set");
    return *set;
}

// Covers the four held screens only: toasts and the box bar are not touched.
void ScreenSet::HideAllUI() {
    mainPageUI->HideUI();
    gameUI->HideUI();
    settingUI->HideUI();
    gameOverUI->HideUI();
}

void ScreenSet::ShowMainPage() { mainPageUI->ShowUI(); }

void ScreenSet::ShowLevelDisplay() { gameUI->ShowUI(); }

void ScreenSet::ShowGameOver(bool isWin) { gameOverUI->ShowUI(isWin); }

void ScreenSet::ShowToast(const std::string& msg) {
    const GameSet& set = GameSet::instance();
    // Needs the game data loaded, since the template comes from matter. The copy removes itself,
    // so no reference is kept.
    platform::GameObject& toast =
        platform::Instantiate(*set.matter->toastUI, set.gameManager->TopUINode.get());
    toast.GetComponent<ToastUI>()->ShowUI(msg);
}

void ScreenSet::SetBoxBarState(bool canRemoveMonster) { monsterBarUI->SetUIState(canRemoveMonster); }

void ScreenSet::SetCaptureFill(float share) { gameUI->bar->SetFillAmount(share); }

platform::Vector3 ScreenSet::AimPoint() const { return gameUI->starUI->position(); }

void ScreenSet::PlayCaptureRefused() { gameUI->errorAni->Play(); }

void ScreenSet::VisitRefs(platform::RefVisitor& v) {
    v(mainPageUI);
    v(settingUI);
    v(gameOverUI);
    v(gameUI);
    v(monsterBarUI);
}

}  // namespace game
