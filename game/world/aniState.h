#pragma once

#include <string>

#include "game/world/Action.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {
class Animation;
class Animator;
}  // namespace platform

namespace game {

/// Relay on an animated model: the clip event named texts::aniCallEvent runs the action that
/// whoever started the animation set (a monster's hit, the hand's throw).
class aniState final : public platform::Behaviour, public platform::AnimationEventReceiver {
public:
    /// Run by Call; empty for nothing.
    Action AniCall;
    /// Legacy clip player of the model; not used by code.
    platform::Ref<platform::Animation> ani;
    /// The animator whose parameters and triggers the game sets.
    platform::Ref<platform::Animator> anitor;

    /// Runs AniCall when it is set.
    void Call();

    void OnAnimationEvent(const std::string& functionName) override;
    void VisitRefs(platform::RefVisitor& visitor) override;
};

}  // namespace game
