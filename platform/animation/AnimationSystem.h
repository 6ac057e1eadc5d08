#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"

namespace platform {

class Animation;
class Animator;

/// Evaluates the running animators and clip players once a frame, after Update and the
/// routines, in the order they started running: animators first, then clip players.
class AnimationSystem final : public EngineSystem {
public:
    explicit AnimationSystem(Engine&) {}

    void Add(Animator& animator) { animators_.push_back(&animator); }
    void Remove(Animator& animator) { std::erase(animators_, &animator); }
    void Add(Animation& animation) { animations_.push_back(&animation); }
    void Remove(Animation& animation) { std::erase(animations_, &animation); }

    // See EngineSystem::OnAfterUpdate
    void OnAfterUpdate(float deltaTime) override;

private:
    std::vector<Animator*> animators_;
    std::vector<Animation*> animations_;
    // The frame's snapshots of the lists above; their storage is kept from frame to frame.
    std::vector<Ref<Animator>> animatorSnapshot_;
    std::vector<Ref<Animation>> animationSnapshot_;
};

}  // namespace platform
