#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"

namespace platform {

/// The state machine an Animator runs, built in code once and shared by every animator that
/// uses it: parameters, states (the first added is the entry state) and transitions, which are
/// tried in the order they were added, those from any state first.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;  // transitions point back at it

    /// Each returns the parameter's index. Throws std::invalid_argument for a name in use.
    int AddFloat(const std::string& name, float defaultValue = 0.f);
    int AddTrigger(const std::string& name);
    /// Returns the state's index. Throws std::invalid_argument for a name in use or no clip.
    int AddState(const std::string& name, std::shared_ptr<const AnimationClip> clip, float speed = 1.f);
    /// Root motion of a state: `rootSpeed` metres per second along forward, multiplied by the
    /// float parameter `speedParameter` when one is named.
    void SetRootMotion(int state, float rootSpeed, const char* speedParameter = nullptr);
    /// `from` may be kAnyState; conditions are added to the transition returned.
    AnimatorTransition& AddTransition(int from, int to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::deque<AnimatorTransition>& transitions() const { return transitions_; }

    /// Index of the parameter with that hash and type, or -1.
    int FindParameter(int hash, AnimatorParameter::Type type) const;
    /// Index of the state with that name, or -1.
    int FindState(const std::string& name) const;

private:
    int AddParameter(const std::string& name, AnimatorParameter::Type type, float defaultValue);
    void CheckState(int state) const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::deque<AnimatorTransition> transitions_;
};

}  // namespace platform
