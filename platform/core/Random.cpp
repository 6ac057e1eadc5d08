/*
 * Produces random numbers from a single 64-bit state that each draw advances, so the seed and the
 * order of calls fix the whole sequence.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace platform {

Random& Random::Shared() {
    if (Engine::HasCurrent()) return Engine::Current().random();
    static Random fallback;
    return fallback;
}

void Random::InitState(std::uint32_t seed) {
    state_ = 0x853c49e6748fea9bULL ^ (static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ULL);
    Next();
}

// PCG-XSH-RR: small, fast, and the same sequence on every machine.
std::uint32_t Random::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    // Masking with 31 keeps the shift valid when rot is 0, where a shift by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// The top 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1 reachable.
float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    // An empty range returns without drawing, so the sequence does not move.
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(maxExclusive - min);
    return min + static_cast<int>(Next() % span);
}

}  // namespace platform
