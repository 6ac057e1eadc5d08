/*
 * Simulates particles once per frame. LateUpdate calls Simulate, which ages and moves the live
 * particles, removes the dead and then emits new ones, and afterwards applies the stop action if
 * nothing is playing or alive. Emission has two sources, a burst at the start of each cycle and a
 * steady rate, and both go through Emit, which enforces maxParticles.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace platform {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Only a system that is still emitting is left alone; a one-shot waiting for its last
    // particles to die starts a new cycle and keeps them.
    if (playing_ && emitting_) return;
    // Room for the most that live at once: the bursts of the cycles one lifetime spans, and
    // what the rate emits in a lifetime.
    const float cycles = loop ? std::ceil(startLifetime / duration) : 1.f;
    // For a looping system with lifetime 2.5, duration 1, burst 10 and rate 4, three bursts
    // overlap: 10 * 3 + 10 = 40 particles.
    const float peak = static_cast<float>(burstCount) * cycles + std::ceil(emissionRate * startLifetime);
    particles_.reserve(static_cast<std::size_t>(std::min(static_cast<float>(maxParticles), peak)));
    playing_ = emitting_ = true;
    cycleTime_ = 0.f;
    emitDebt_ = 0.f;
    burstDue_ = true;
}

void ParticleSystem::Stop() { playing_ = emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::LateUpdate() {
    Simulate(Time::deltaTime());
    if (playing_ || !particles_.empty()) return;
    if (stopAction == StopAction::Destroy) Destroy(gameObject());
    if (stopAction == StopAction::Deactivate) gameObject().SetActive(false);
}

void ParticleSystem::Simulate(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Removal comes before emission, so new particles are kept at age 0 and first move in the next
    // step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (emitting_) {
        if (burstDue_) {
            Emit(burstCount);
            burstDue_ = false;
        }
        const float before = cycleTime_;
        cycleTime_ += dt;
        // A one-shot emits only up to the end of its cycle: with duration 1, going from 0.9 to 1.2
        // counts as 0.1 s, while a looping system counts the full 0.3 s.
        const float emittingFor = (loop ? cycleTime_ : std::min(cycleTime_, duration)) - before;
        emitDebt_ += emissionRate * std::max(emittingFor, 0.f);
        // Whole particles are emitted and the fraction is carried over: at 10 per second and steps
        // of 0.05 s, one appears every second step.
        const int count = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(count);
        Emit(count);
        if (cycleTime_ >= duration) {
            if (loop) {
                // Keeps the overrun, so cycles do not drift; the burst for the new cycle comes in
                // the next step.
                cycleTime_ = std::fmod(cycleTime_, duration);
                burstDue_ = true;
            } else {
                emitting_ = false;
            }
        }
    }
    if (!emitting_ && !loop && particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    const Vector3 origin = transform().position();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        particles_.push_back(
            {origin, RandomDirection() * startSpeed, startSize, startColor, 0.f, startLifetime});
}

Vector3 ParticleSystem::RandomDirection() const {
    // Uniform over the spherical cap of the cone: cos(polar) uniform in [cos(cone), 1].
    Random& random = Random::Shared();
    const float cosPolar = mathf::LerpUnclamped(1.f, std::cos(coneAngle * mathf::kDeg2Rad), random.Value());
    // Rounding could push the difference slightly below zero, which would make the root NaN.
    const float sinPolar = std::sqrt(std::max(0.f, 1.f - cosPolar * cosPolar));
    const float azimuth = random.Range(0.f, 2.f * mathf::kPi);
    const Vector3 local{sinPolar * std::cos(azimuth), sinPolar * std::sin(azimuth), cosPolar};
    return transform().rotation() * local;
}

}  // namespace platform
