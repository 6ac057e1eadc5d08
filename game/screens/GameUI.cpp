/*
 * Opens the in-game screen and passes its touch and drag events to the current player. The
 * listeners capture nothing and find the player on each event, so they keep working when the
 * player is replaced and do nothing when there is none.
 */
#include "game/screens/GameUI.h"

#include "game/input/JoysticksPanel.h"
#include "game/world/GameManager.h"
#include "game/world/GameScreens.h"
#include "game/world/GameSet.h"
#include "game/world/Player.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Image.h"

namespace game {

namespace {

/// The Player of the current game manager, looked up anew on every event.
Player* CurrentPlayer() {
    GameManager* manager = GameSet::instance().gameManager.get();
    return manager ? manager->player.get() : nullptr;
}

}  // namespace

const platform::Listener<bool>& GameUI::TouchCallback() {
    // Built on the first call and shared by every later one, as is the drag listener below.
    static const platform::Listener<bool> callback([](bool isOn) {
        if (Player* player = CurrentPlayer()) player->DealTouch(isOn);
    });
    return callback;
}

const platform::Listener<platform::Vector2>& GameUI::DragCallback() {
    static const platform::Listener<platform::Vector2> callback([](platform::Vector2 drag) {
        if (Player* player = CurrentPlayer()) player->DealDrag(drag);
    });
    return callback;
}

void GameUI::ShowUI() {
    UI::ShowUI();
    // False selects play mode, where slots offer their boxes instead of removal.
    GameSet::instance().gameManager->screens->SetBoxBarState(false);
    touch->OnTouchStart.Set(TouchCallback());
    touch->UpdateDrag.Set(DragCallback());
}

void GameUI::VisitRefs(platform::RefVisitor& v) {
    UI::VisitRefs(v);
    v(touch);
    v(starUI);
    v(bar);
    v(errorAni);
}

}  // namespace game
