/*
 * Collects the conditions of a transition through chained calls. Names are resolved to parameter
 * indices here, so testing a condition each frame is a plain array access.
 */
#include "platform/animation/AnimatorTransition.h"

#include <string>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/base/Assert.h"

namespace platform {

AnimatorTransition& AnimatorTransition::Add(AnimatorCondition::Mode mode, const char* name, float threshold) {
    // The mode decides which type of parameter is looked up, so WhenLess on the name of a trigger
    // fails the check below.
    const auto type = mode == AnimatorCondition::Mode::Trigger ? AnimatorParameter::Type::Trigger
                                                               : AnimatorParameter::Type::Float;
    // Looks only at parameters added so far, so they have to be in the controller before the
    // condition is.
    const int parameter = controller_->FindParameter(Animator::StringToHash(name), type);
    PLATFORM_ASSERT(parameter >= 0,
                    std::string("AnimatorTransition: no ") +
                        (type == AnimatorParameter::Type::Trigger ? "trigger" : "float parameter") + " '" +
                        name + "'");
    conditions_.push_back({mode, parameter, threshold});
    return *this;
}

AnimatorTransition& AnimatorTransition::WhenTrigger(const char* trigger) {
    return Add(AnimatorCondition::Mode::Trigger, trigger, 0.f);
}
AnimatorTransition& AnimatorTransition::WhenGreater(const char* floatParameter, float threshold) {
    return Add(AnimatorCondition::Mode::Greater, floatParameter, threshold);
}
AnimatorTransition& AnimatorTransition::WhenLess(const char* floatParameter, float threshold) {
    return Add(AnimatorCondition::Mode::Less, floatParameter, threshold);
}

AnimatorTransition& AnimatorTransition::AfterExitTime(float normalizedTime) {
    // A second call replaces the exit time, whereas conditions accumulate.
    exitTime_ = normalizedTime;
    return *this;
}

}  // namespace platform
