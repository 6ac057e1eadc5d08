/*
 * Forwards pointer presses and releases to the animator beside it as triggers; before Start, or on
 * an object without an animator, both events are ignored.
 */
#include "game/screens/UI_anim_Bt.h"

#include "game/world/GameTexts.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace game {

void UI_anim_Bt::Start() { buttonAnimator = GetComponent<platform::Animator>(); }

void UI_anim_Bt::OnPointerDown(const platform::PointerEventData&) {
    if (platform::Animator* animator = buttonAnimator.get()) animator->SetTrigger(texts::pressTrigger);
}

void UI_anim_Bt::OnPointerUp(const platform::PointerEventData&) {
    if (platform::Animator* animator = buttonAnimator.get()) animator->SetTrigger(texts::releaseTrigger);
}

}  // namespace game
