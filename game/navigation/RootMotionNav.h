#pragma once

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/navigation/NavMeshAgent.h"

namespace game {

/// A try-out controller for root-motion walking: a press of the pointer's secondary button on
/// anything in front of the main camera sends the navigation agent there, and the animator's
/// "Speed" float follows the distance still to go. The agent turns the body; the animation's
/// root motion moves it over the agent's height.
///
/// Needs an Animator and a NavMeshAgent on the same object.
class RootMotionNav : public platform::Behaviour {
public:
    /// Name of the animator float parameter it sets.
    static constexpr const char* kSpeedParam = "Speed";

    // See Behaviour.
    void Start() override;
    void Update() override;
    void OnAnimatorMove() override;
    void VisitRefs(platform::RefVisitor& v) override;

private:
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::NavMeshAgent> navAgent;
    platform::Vector3 targetPosition{0.f};
};

}  // namespace game
