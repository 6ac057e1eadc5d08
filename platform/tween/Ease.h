#pragma once

namespace platform {

/// How a tween's progress follows its time. Out-quad is the default of every tween.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
};

/// Progress at time fraction `t` in [0, 1]; 0 at 0 and 1 at 1 for every ease.
float EaseValue(Ease ease, float t);

}  // namespace platform
