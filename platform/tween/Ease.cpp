/*
 * Computes eased progress with one polynomial per curve; `t` is used as given, without clamping.
 */
#include "platform/tween/Ease.h"

namespace platform {

float EaseValue(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2.f - t);
        // The halves meet at t = 0.5, where both give 0.5; t = 0.25 gives 0.125.
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.f - t;
            return 1.f - u * u * u;
        }
        case Ease::InOutCubic: {
            const float u = 1.f - t;
            return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * u * u * u;
        }
    }
    return t;
}

}  // namespace platform
