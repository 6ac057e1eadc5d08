/*
 * Passes one named clip event on to a replaceable action; other event names, or an event with no
 * action set, do nothing.
 */
#include "game/world/aniState.h"

#include "game/world/GameTexts.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"

namespace game {

void aniState::Call() {
    if (AniCall) AniCall();
}

void aniState::OnAnimationEvent(const std::string& functionName) {
    if (functionName == texts::aniCallEvent) Call();
}

void aniState::VisitRefs(platform::RefVisitor& visitor) {
    visitor(ani);
    visitor(anitor);
}

}  // namespace game
