/*
 * Plays one clip on its object: Play rewinds and starts it, Evaluate advances it until it
 * finishes, and enabling or disabling adds it to or removes it from the AnimationSystem.
 */
#include "platform/animation/Animation.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

void Animation::Play() {
    if (!clip) return;
    playback_.Restart();
    playing_ = true;
}

void Animation::Evaluate(float dt) {
    if (!playing_ || !clip) return;
    // The local reference also keeps the clip alive until finished is checked.
    const std::shared_ptr<const AnimationClip> playing = clip;  // an event may replace the clip
    playback_.Advance(*playing, dt, gameObject());
    if (playback_.finished(*playing)) playing_ = false;
}

void Animation::OnEnable() { Engine::Current().System<AnimationSystem>().Add(*this); }
void Animation::OnDisable() { Engine::Current().System<AnimationSystem>().Remove(*this); }

}  // namespace platform
