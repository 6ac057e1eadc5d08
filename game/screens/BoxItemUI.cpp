/*
 * Draws one slot of the box bar and wires its buttons for play or edit mode. SetState stores the
 * slot's id and index, resets markers and listeners, then shows an empty box itself or leaves a
 * filled slot to ShowFilled, which looks for the slot's monster on the current map. The play mode
 * handlers change the player's hand or the map's monster list and then ask the screens to set the
 * whole bar again, while removal in edit mode redraws this item alone. Buttons hold a Ref to the
 * item and test it on every click.
 */
#include "game/screens/BoxItemUI.h"

#include "game/screens/MainPageUI.h"
#include "game/screens/ScreenAudio.h"
#include "game/world/Box.h"
#include "game/world/GameManager.h"
#include "game/world/GameScreens.h"
#include "game/world/GameSet.h"
#include "game/world/Map.h"
#include "game/world/Matter.h"
#include "game/world/Monster.h"
#include "game/world/Player.h"
#include "game/world/UserData.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "publisher_sdk/enums/ZRGEnums.h"

namespace game {

namespace {

GameManager& Manager() { return *GameSet::instance().gameManager; }

void Show(const platform::Ref<platform::Transform>& node, bool shown) { node->gameObject().SetActive(shown); }

/// The held box, also while it flies; nullptr with an empty hand or no player.
Box* HeldBox() {
    Player* player = Manager().player.get();
    return player ? player->usingBox.get() : nullptr;
}

}  // namespace

void BoxItemUI::SetState(const std::string& id, bool canRemoveMonster, int index) {
    slotMonsterId = id;
    slotIndex = index;
    for (const auto* node : {&isSelectNode, &boxIconNode, &headImaNode, &isDieNode, &removeNode})
        Show(*node, false);
    // An item can be drawn many times and Bind only adds listeners. Without this reset one click
    // would run an action once per earlier draw, or run the action of a former state.
    for (const auto* button : {&relifeBtn, &removeBtn, &ClickBtn}) (*button)->onClick.RemoveAllListeners();

    const Matter& matter = *GameSet::instance().matter;
    const bool locked = matter.CheckIsLock(index);
    Show(isLockNode, locked);
    // The stored level counts from zero and the caption from one: an unlockLevel of 4 is captioned
    // as 5.
    if (locked) lockTipsLab->text = MainPageUI::LevelCaption(matter.FindUnlock(index)->unlockLevel + 1);

    if (!canRemoveMonster) {
        const Box* held = HeldBox();
        // Both parts must match, because two slots may hold the same monster id. A held empty box
        // matches the empty slot of its own index.
        if (held && held->monsterID == slotMonsterId && held->index == slotIndex) Show(isSelectNode, true);
    }

    if (!slotMonsterId.empty()) {
        ShowFilled(canRemoveMonster);
        return;
    }
    Show(boxIconNode, true);
    boxColorIma->color = platform::Color::White();
    // An empty slot that is locked, or drawn in edit mode, is left with no click action.
    if (!canRemoveMonster && !locked) Bind(*ClickBtn, &BoxItemUI::OnTakeBoxClick, canRemoveMonster);
}

void BoxItemUI::ShowFilled(bool canRemoveMonster) {
    // A filled slot's actions do not depend on the lock.
    Monster* onField = canRemoveMonster ? nullptr : FindSlotMonster();
    const MonsterConfig* config = GameSet::instance().matter->GetMonsterData(slotMonsterId);
    // An id the monster table lacks shows as a white box.
    const platform::Color tint = config ? config->color : platform::Color::White();
    // In edit mode the field is not searched, so a filled slot shows its box and can be emptied
    // even while its monster is out.
    if (!onField) {
        Show(boxIconNode, true);
        boxColorIma->color = tint;
        if (canRemoveMonster) {
            Show(removeNode, true);
            Bind(*removeBtn, &BoxItemUI::OnRemoveClick, canRemoveMonster);
        } else {
            Bind(*ClickBtn, &BoxItemUI::OnTakeBoxClick, canRemoveMonster);
        }
        return;
    }
    Show(headImaNode, true);
    headIma->sprite = config ? config->headIma : nullptr;
    // Must follow the sprite assignment, since the size is taken from the sprite.
    headIma->SetNativeSize();
    if (!onField->isDie) {
        Bind(*ClickBtn, &BoxItemUI::OnRecallClick, canRemoveMonster);
        return;
    }
    Show(isDieNode, true);
    platform::Ref<BoxItemUI> self(this);
    platform::Ref<Monster> dead(onField);
    // The dead monster is fixed when the item is drawn, and the same Ref travels through the
    // advert to OnReviveReward.
    relifeBtn->onClick.Add([self, canRemoveMonster, dead] {
        if (BoxItemUI* item = self.get()) item->OnReviveClick(canRemoveMonster, dead);
    });
}

void BoxItemUI::Bind(platform::Button& button, void (BoxItemUI::*action)(bool), bool canRemoveMonster) {
    platform::Ref<BoxItemUI> self(this);
    button.onClick.Add([self, action, canRemoveMonster] {
        if (BoxItemUI* item = self.get()) (item->*action)(canRemoveMonster);
    });
}

Monster* BoxItemUI::FindSlotMonster() const {
    Map* map = Manager().nowMap.get();
    if (!map) return nullptr;
    for (const platform::Ref<Monster>& ref : map->allPlayerMonster) {
        Monster* m = ref.get();
        if (m && m->monsterID == slotMonsterId && m->index == slotIndex) return m;
    }
    return nullptr;
}

void BoxItemUI::OnTakeBoxClick(bool canRemoveMonster) {
    ScreenAudio::Play(&Matter::BtnAudio);
    // The box is taken before the bar is set again, because SetState reads the player's hand to
    // place the selection marker.
    Manager().player->TakeBox(slotMonsterId, slotIndex);
    Manager().screens->SetBoxBarState(canRemoveMonster);
}

void BoxItemUI::OnRecallClick(bool canRemoveMonster) {
    ScreenAudio::Play(&Matter::BtnAudio);
    // Looked up again at the click, since the field may have changed after the item was drawn. If
    // the monster is gone, the box is still taken.
    if (Monster* m = FindSlotMonster()) {
        m->DeleBar();
        // Off the list before the bar is redrawn, so that FindSlotMonster no longer finds it and
        // the slot shows its box.
        Manager().nowMap->RemovePlayerMonster(*m);
        platform::Destroy(m->gameObject());
    }
    Manager().player->TakeBox(slotMonsterId, slotIndex);
    Manager().screens->SetBoxBarState(canRemoveMonster);
}

void BoxItemUI::OnRemoveClick(bool canRemoveMonster) {
    ScreenAudio::Play(&Matter::BtnAudio);
    // An index outside boxSlots throws std::out_of_range; a negative one becomes a huge value in
    // the cast and throws too.
    GameSet::instance().userData->boxSlots.at(static_cast<std::size_t>(slotIndex)).boxMonsterId.clear();
    SetState(std::string(), canRemoveMonster, slotIndex);
}

void BoxItemUI::OnReviveClick(bool canRemoveMonster, platform::Ref<Monster> dead) {
    ScreenAudio::Play(&Matter::BtnAudio);
    // The reward callback captures no item, so it still works if this one is gone when the video
    // ends.
    GameSet::instance().PlayVideoAD(zrg::ZRGRVPositionName::RV_RelifeMonster,
                                    [canRemoveMonster, dead] { OnReviveReward(canRemoveMonster, dead); });
}

void BoxItemUI::OnReviveReward(bool canRemoveMonster, platform::Ref<Monster> dead) {
    // A map rebuilt meanwhile took the body with it; the bar is still redrawn.
    Map* map = Manager().nowMap.get();
    // Once off the list, the monster is no longer found for its slot, which is then drawn as a box
    // that can be taken.
    if (Monster* m = dead.get(); m && map) map->RemovePlayerMonster(*m);
    Manager().screens->SetBoxBarState(canRemoveMonster);
}

platform::Color BoxItemUI::RandomColor() {
    platform::Random& random = platform::Random::Shared();
    const float r = random.Value();
    const float g = random.Value();
    const float b = random.Value();
    return {r, g, b, 1.f};
}

void BoxItemUI::FixedUpdate() {
    const Box* held = HeldBox();
    Show(HideNode, held && held->isThrowing);
}

void BoxItemUI::VisitRefs(platform::RefVisitor& v) {
    v(isSelectNode);
    v(boxIconNode);
    v(boxColorIma);
    v(headImaNode);
    v(headIma);
    v(isDieNode);
    v(relifeBtn);
    v(isLockNode);
    v(lockTipsLab);
    v(removeNode);
    v(removeBtn);
    v(ClickBtn);
    v(HideNode);
}

}  // namespace game
