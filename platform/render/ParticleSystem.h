#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Particle.h"

namespace platform {

/// A simple emitter at its object's position: particles leave along the object's forward
/// axis, spread over a cone, fly straight and die at the end of their lifetime. Particles live
/// in world space; randomness comes from the engine's Random, so a seeded run repeats itself.
/// Simulated once per frame, in its LateUpdate.
class ParticleSystem final : public Behaviour {
public:
    /// Starts emitting from the beginning of a cycle (a playing system keeps playing).
    void Play();
    /// Stops emitting; live particles fly on until they die.
    void Stop();
    /// Removes every live particle.
    void Clear();
    /// From Play until Stop, or until a non-looping system's cycle is over and its last
    /// particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Starts playing when the object wakes.
    bool playOnAwake = true;
    /// A cycle repeats without end; otherwise emission ends after one cycle.
    bool loop = true;
    /// Length of one cycle. [Units: s] [Limit: > 0]
    float duration = 1.f;
    /// [Units: particles/s] [Limit: >= 0]
    float emissionRate = 10.f;
    /// Particles emitted at once at the start of every cycle. [Limit: >= 0]
    int burstCount = 0;
    /// [Units: s] [Limit: > 0]
    float startLifetime = 1.f;
    /// [Units: m/s]
    float startSpeed = 5.f;
    /// [Units: m]
    float startSize = 1.f;
    Color startColor = Color::White();
    /// Half-angle of the cone around forward that directions spread over. [Units: degrees]
    /// [Limit: 0 to 180]
    float coneAngle = 25.f;
    /// Emission stops adding particles at this count. [Limit: >= 0]
    int maxParticles = 1000;
    /// What becomes of the object once the system has stopped playing, so that one-shot
    /// effects clean up: nothing, destroyed, or deactivated (for a pool that respawns it).
    enum class StopAction : std::uint8_t { None, Destroy, Deactivate };
    StopAction stopAction = StopAction::None;

    // See Behaviour::Awake
    void Awake() override;
    // See Behaviour::LateUpdate
    void LateUpdate() override;

private:
    void Simulate(float dt);
    void Emit(int count);
    Vector3 RandomDirection() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0.f;
    float emitDebt_ = 0.f;  // fraction of a particle owed by the emission rate
    bool burstDue_ = false;
};

}  // namespace platform
