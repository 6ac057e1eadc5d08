/*
 * Builds the box bar from the user record. SetUIState clears the container, adds the add-slot
 * button and then makes one pass over the slots per group. A click on that button leads through a
 * rewarded video to a new slot and another full rebuild, with the mode carried along in the
 * callbacks.
 */
#include "game/screens/MonsterBarUI.h"

#include "game/screens/BoxItemUI.h"
#include "game/screens/ScreenAudio.h"
#include "game/world/GameManager.h"
#include "game/world/GameSet.h"
#include "game/world/Matter.h"
#include "game/world/UserData.h"
#include "platform/core/ObjectCloner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "publisher_sdk/enums/ZRGEnums.h"

namespace game {

void MonsterBarUI::SetUIState(bool canRemoveMonster) {
    GameSet::instance().gameManager->CleanNode(*barNode);
    platform::Button& addSlot = platform::Instantiate(*addBoxItemUI, barNode.get());
    // The handler holds a Ref instead of this, so a click does nothing once the bar is gone.
    platform::Ref<MonsterBarUI> self(this);
    addSlot.onClick.Add([self, canRemoveMonster] {
        if (MonsterBarUI* bar = self.get()) bar->OnAddSlotClick(canRemoveMonster);
    });
    // With slot 0 base, slot 1 empty extra and slot 2 filled extra, the items appear as 1, 2, 0.
    for (SlotGroup group : {SlotGroup::EmptyExtra, SlotGroup::FilledExtra, SlotGroup::Base})
        AddItems(canRemoveMonster, group);
}

// The three groups are disjoint and cover every slot, so each slot gets exactly one item. A base
// slot stays in its group whether filled or empty.
bool MonsterBarUI::InGroup(const UserMonsterConfig& slot, SlotGroup group) {
    switch (group) {
        case SlotGroup::EmptyExtra: return slot.isExtraSlot && slot.boxMonsterId.empty();
        case SlotGroup::FilledExtra: return slot.isExtraSlot && !slot.boxMonsterId.empty();
        case SlotGroup::Base: return !slot.isExtraSlot;
    }
    return false;
}

void MonsterBarUI::AddItems(bool canRemoveMonster, SlotGroup group) {
    const std::vector<UserMonsterConfig>& slots = GameSet::instance().userData->boxSlots;
    // Passes the index in boxSlots, not the place in the bar, so the item still refers to the
    // right saved slot after grouping.
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (InGroup(slots[i], group)) AddItem(canRemoveMonster, static_cast<int>(i));
}

void MonsterBarUI::AddItem(bool canRemoveMonster, int index) {
    BoxItemUI& item = platform::Instantiate(*boxItemUI, barNode.get());
    const std::string id =
        GameSet::instance().userData->boxSlots[static_cast<std::size_t>(index)].boxMonsterId;
    item.SetState(id, canRemoveMonster, index);
}

void MonsterBarUI::OnAddSlotClick(bool canRemoveMonster) {
    ScreenAudio::Play(&Matter::BtnAudio);
    platform::Ref<MonsterBarUI> self(this);
    // The reward may come after the bar was destroyed, hence the Ref here as well; in that case no
    // slot is added.
    GameSet::instance().PlayVideoAD(zrg::ZRGRVPositionName::RV_GetBox, [self, canRemoveMonster] {
        if (MonsterBarUI* bar = self.get()) bar->OnAddSlotReward(canRemoveMonster);
    });
}

void MonsterBarUI::OnAddSlotReward(bool canRemoveMonster) {
    GameSet& set = GameSet::instance();
    set.userData->AddExtraSlot();
    set.SaveUserData();
    set.CheckUserData();
    // Comes last, since the rebuild reads boxSlots anew and must find the added slot there.
    SetUIState(canRemoveMonster);
}

void MonsterBarUI::VisitRefs(platform::RefVisitor& v) {
    v(barNode);
    v(addBoxItemUI);
    v(boxItemUI);
}

}  // namespace game
