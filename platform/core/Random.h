#pragma once

#include <cstdint>

namespace platform {

/// The engine's random numbers: a seedable generator. All randomness of the game goes through
/// Random::Shared() (the current engine's generator), so a seeded run repeats itself.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) { InitState(seed); }

    /// The current engine's generator (a process fallback when there is no engine).
    static Random& Shared();

    void InitState(std::uint32_t seed);
    /// Uniform in [0, 1].
    float Value();
    /// Uniform in [min, max].
    float Range(float min, float max);
    /// Uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);

private:
    std::uint32_t Next();

    std::uint64_t state_ = 0;
};

}  // namespace platform
