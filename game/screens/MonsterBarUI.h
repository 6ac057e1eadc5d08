#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Transform;
}  // namespace platform

namespace game {

class BoxItemUI;
struct UserMonsterConfig;

/// The box bar: the add-slot button followed by one item per saved box slot. It keeps no
/// state between rebuilds; every change rebuilds it whole from the record, the unlock table,
/// the box in the hand and the map's player monsters. Edit mode (main page) lets filled slots
/// be emptied; play mode (a level) lets boxes be taken, recalled and revived.
class MonsterBarUI final : public platform::Behaviour {
public:
    /// The container of the add-slot button and the items; its layout orders them by child
    /// order.
    platform::Ref<platform::Transform> barNode;
    /// Template of the add-slot button (kept outside barNode, under an inactive holder).
    platform::Ref<platform::Button> addBoxItemUI;
    /// Template of one item (likewise).
    platform::Ref<BoxItemUI> boxItemUI;

    /// Rebuilds the bar: the add-slot button, then the empty extra slots, the filled extra
    /// slots and the base slots, each group by ascending slot index. true: edit mode.
    void SetUIState(bool canRemoveMonster);
    /// The add-slot button's click: the click sound and a rewarded video for one more slot.
    void OnAddSlotClick(bool canRemoveMonster);
    /// A granted add-slot video: one more extra slot, saved, fitted into the record, and the
    /// bar rebuilt in the same mode.
    void OnAddSlotReward(bool canRemoveMonster);

    // See Component
    void VisitRefs(platform::RefVisitor& v) override;

private:
    /// The bar's groups of slots, in the order they are shown.
    enum class SlotGroup { EmptyExtra, FilledExtra, Base };

    static bool InGroup(const UserMonsterConfig& slot, SlotGroup group);
    void AddItems(bool canRemoveMonster, SlotGroup group);
    void AddItem(bool canRemoveMonster, int index);
};

}  // namespace game
