#pragma once

#include <string>

namespace platform {

/// A named value of an animator controller that game code sets and transitions test.
struct AnimatorParameter {
    enum class Type { Float, Trigger };

    std::string name;
    /// Animator::StringToHash(name).
    int hash = 0;
    Type type = Type::Float;
    float defaultValue = 0.f;
};

}  // namespace platform
