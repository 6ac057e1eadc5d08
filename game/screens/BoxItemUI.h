#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace platform {
class Button;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game {

class Monster;

/// One slot of the box bar: the box (white when empty, tinted with its monster's colour), or
/// the portrait of its monster on the field, with the markers of the held box, a dead monster,
/// a locked slot and edit mode, and the click actions the slot offers in its mode.
class BoxItemUI final : public platform::Behaviour {
public:
    /// Marks the slot whose box is in the hand (play mode only).
    platform::Ref<platform::Transform> isSelectNode;
    /// The box icon.
    platform::Ref<platform::Transform> boxIconNode;
    /// The box icon's image: white for an empty slot, the monster's colour otherwise.
    platform::Ref<platform::Image> boxColorIma;
    /// The monster's portrait, shown while its monster is on the field.
    platform::Ref<platform::Transform> headImaNode;
    platform::Ref<platform::Image> headIma;
    /// Dead marker, with the revive button.
    platform::Ref<platform::Transform> isDieNode;
    platform::Ref<platform::Button> relifeBtn;
    /// Lock marker and its caption (the level from which the slot opens).
    platform::Ref<platform::Transform> isLockNode;
    platform::Ref<platform::Text> lockTipsLab;
    /// Remove marker and its button (edit mode).
    platform::Ref<platform::Transform> removeNode;
    platform::Ref<platform::Button> removeBtn;
    /// The item's main button.
    platform::Ref<platform::Button> ClickBtn;
    /// Cover shown while the box in the hand is flying.
    platform::Ref<platform::Transform> HideNode;
    /// The slot's monster id; empty for an empty box.
    std::string slotMonsterId;
    /// The slot's index in UserData::boxSlots.
    std::int32_t slotIndex = 0;

    /// Draws the item for slot `index` holding `id` (empty: an empty box) and binds the click
    /// actions of its mode (canRemoveMonster true: edit mode).
    void SetState(const std::string& id, bool canRemoveMonster, int index);

    /// Play mode, an empty unlocked slot or a monster in its box: takes the box into the hand.
    void OnTakeBoxClick(bool canRemoveMonster);
    /// Play mode, the slot's monster alive on the field: calls it back into its box, in hand.
    void OnRecallClick(bool canRemoveMonster);
    /// Edit mode, a filled slot: empties the slot in memory and redraws only this item.
    void OnRemoveClick(bool canRemoveMonster);
    /// Play mode, the slot's monster lies dead: a rewarded video to have it back in its box.
    void OnReviveClick(bool canRemoveMonster, platform::Ref<Monster> dead);
    /// A granted revive video: the dead monster leaves the player's list (its body stays on
    /// the field) and the bar is rebuilt in the item's mode.
    static void OnReviveReward(bool canRemoveMonster, platform::Ref<Monster> dead);

    /// A colour of random red, green and blue (each uniform in 0..1), alpha 1.
    static platform::Color RandomColor();

    // See Behaviour
    void FixedUpdate() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    /// The first of the current map's player monsters of this slot, or nullptr.
    Monster* FindSlotMonster() const;
    void ShowFilled(bool canRemoveMonster);
    void Bind(platform::Button& button, void (BoxItemUI::*action)(bool), bool canRemoveMonster);
};

}  // namespace game
