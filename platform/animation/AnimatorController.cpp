/*
 * Builds the tables of a state machine, checking entries as they go in. Parameters and states are
 * referred to by index and are only appended, so an index handed out stays valid. They must exist
 * before the transitions, conditions or root motion that refer to them.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/Animator.h"
#include "platform/base/Assert.h"

namespace platform {

int AnimatorController::AddParameter(const std::string& name, AnimatorParameter::Type type,
                                     float defaultValue) {
    const int hash = Animator::StringToHash(name);
    // Compares hashes across both types, so a float and a trigger cannot share a name. Two
    // different names with the same hash are refused too, since lookups go by hash.
    for (const AnimatorParameter& p : parameters_)
        PLATFORM_ASSERT(p.hash != hash, "AnimatorController: parameter '" + name + "' defined twice");
    parameters_.push_back({name, hash, type, defaultValue});
    return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddFloat(const std::string& name, float defaultValue) {
    return AddParameter(name, AnimatorParameter::Type::Float, defaultValue);
}

int AnimatorController::AddTrigger(const std::string& name) {
    return AddParameter(name, AnimatorParameter::Type::Trigger, 0.f);
}

int AnimatorController::AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                                 float speed) {
    PLATFORM_ASSERT(FindState(name) < 0, "AnimatorController: state '" + name + "' defined twice");
    // The animator dereferences the clip of its current state without testing it.
    PLATFORM_ASSERT(clip, "AnimatorController: state '" + name + "' has no clip");
    states_.push_back({name, std::move(clip), speed});
    return static_cast<int>(states_.size()) - 1;
}

void AnimatorController::SetRootMotion(int state, float rootSpeed, const char* speedParameter) {
    CheckState(state);
    int parameter = -1;
    // Without a name the index stays -1, which the animator reads as a factor of 1. The name is
    // resolved before the state is written, so a failed check leaves the state as it was.
    if (speedParameter) {
        parameter = FindParameter(Animator::StringToHash(speedParameter), AnimatorParameter::Type::Float);
        PLATFORM_ASSERT(parameter >= 0,
                        std::string("AnimatorController: no float parameter '") + speedParameter + "'");
    }
    AnimatorState& s = states_[static_cast<std::size_t>(state)];
    s.rootSpeed = rootSpeed;
    s.rootSpeedParameter = parameter;
}

AnimatorTransition& AnimatorController::AddTransition(int from, int to) {
    // Only the source may be kAnyState; the target has to be an existing state.
    if (from != kAnyState) CheckState(from);
    CheckState(to);
    // Appending to a deque leaves references to its elements valid, so a returned transition can
    // still be given conditions after others are added.
    return transitions_.emplace_back(*this, from, to);
}

int AnimatorController::FindParameter(int hash, AnimatorParameter::Type type) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].hash == hash && parameters_[i].type == type) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorController::CheckState(int state) const {
    PLATFORM_ASSERT(state >= 0 && state < static_cast<int>(states_.size()),
                    "AnimatorController: no state " + std::to_string(state));
}

}  // namespace platform
