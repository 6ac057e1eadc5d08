#pragma once

#include <optional>
#include <vector>

#include "platform/animation/AnimatorCondition.h"

namespace platform {

class AnimatorController;

/// A switch from one state (or from any state) to another, taken at the start of an
/// animator's frame when every condition holds and, if it has one, the exit time has come.
/// The switch is instant: the new state starts from its beginning.
class AnimatorTransition {
public:
    AnimatorTransition(const AnimatorController& controller, int from, int to)
        : controller_(&controller), from_(from), to_(to) {}

    /// Adds a condition on a parameter of the controller; each returns the transition, so
    /// conditions chain. Throws std::invalid_argument for a name that is not a parameter of
    /// the right type.
    AnimatorTransition& WhenTrigger(const char* trigger);
    AnimatorTransition& WhenGreater(const char* floatParameter, float threshold);
    AnimatorTransition& WhenLess(const char* floatParameter, float threshold);
    /// Waits until the state has played this many clip lengths (1 = to its end).
    AnimatorTransition& AfterExitTime(float normalizedTime = 1.f);

    int from() const { return from_; }
    int to() const { return to_; }
    const std::vector<AnimatorCondition>& conditions() const { return conditions_; }
    const std::optional<float>& exitTime() const { return exitTime_; }

private:
    AnimatorTransition& Add(AnimatorCondition::Mode mode, const char* name, float threshold);

    const AnimatorController* controller_;
    int from_, to_;
    std::vector<AnimatorCondition> conditions_;
    std::optional<float> exitTime_;
};

}  // namespace platform
