#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace platform {

/// One live particle of a ParticleSystem, in world space.
struct Particle {
    Vector3 position{0.f};
    /// [Units: m/s]
    Vector3 velocity{0.f};
    /// Diameter. [Units: m]
    float size = 1.f;
    Color color = Color::White();
    /// Seconds since it was emitted, and seconds it lives. [Limit: 0 <= age < lifetime]
    float age = 0.f;
    float lifetime = 1.f;
};
}  // namespace platform
