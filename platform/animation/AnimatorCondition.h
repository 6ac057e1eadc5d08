#pragma once

namespace platform {

/// One test a transition makes on a parameter: a trigger that is set (and that the transition
/// consumes), or a float above or below a threshold (strictly).
struct AnimatorCondition {
    enum class Mode { Trigger, Greater, Less };

    Mode mode = Mode::Trigger;
    /// Index of the parameter in the controller.
    int parameter = 0;
    float threshold = 0.f;
};

}  // namespace platform
