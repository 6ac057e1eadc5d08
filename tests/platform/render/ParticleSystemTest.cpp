/*
 * Drives ParticleSystem and EffectPool through simulated time and checks what a scene would see.
 * Each test opens a SceneTestContext first, since stepping that context is what advances emission,
 * ageing and lifecycle calls. Particle counts are derived from rate, lifetime and burst size, and
 * the pool test follows one object from its first use through its return to its second use.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/render/EffectPool.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
namespace {

// Sets the fields while the object is inactive, so that they are all in place when SetActive(true)
// wakes the system and playOnAwake is acted on.
ParticleSystem& MakeSystem(bool playOnAwake = false) {
    GameObject& o = GameObject::Create("effect");
    o.transform().SetPosition({1.f, 2.f, 3.f});
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.playOnAwake = playOnAwake;
    ps.emissionRate = 30.f;
    ps.startLifetime = 0.5f;
    ps.startSpeed = 2.f;
    ps.coneAngle = 10.f;
    o.SetActive(true);
    return ps;
}

TEST(ParticleSystem, EmitsAtItsRateWhilePlaying) {
    SceneTestContext ctx;
    ParticleSystem& ps = MakeSystem();
    ctx.Step(10);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_EQ(ps.particleCount(), 0);

    ps.Play();
    ctx.StepSeconds(0.25);  // 30 per second, nothing dies before 0.5 s
    EXPECT_TRUE(ps.isPlaying());
    // 30 per second for 0.25 s is 7.5 particles, so 7 or 8 are due, and the tolerance also allows
    // for step rounding.
    EXPECT_NEAR(ps.particleCount(), 7, 1);
    ctx.StepSeconds(1.0);
    // 30 per second times a 0.5 s lifetime gives 15 alive once births and deaths balance.
    EXPECT_NEAR(ps.particleCount(), 15, 1) << "steady state: rate x lifetime";
    for (const Particle& p : ps.particles()) {
        const Vector3 dir = Normalize(p.velocity);
        // 10 * 0.0175 is 0.175 rad, slightly more than 10 degrees, which leaves room for rounding
        // at the rim of the cone.
        EXPECT_GT(dir.z, std::cos(10.f * 0.0175f)) << "inside the cone around forward";
        EXPECT_NEAR(glm::length(p.velocity), 2.f, 1e-4f);
        EXPECT_NEAR(glm::length(p.position - Vector3(1.f, 2.f, 3.f)), 2.f * p.age, 1e-3f);
    }

    ps.Stop();
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_GT(ps.particleCount(), 0) << "live particles fly on";
    ctx.StepSeconds(0.6);
    EXPECT_EQ(ps.particleCount(), 0);
}

TEST(ParticleSystem, OneShotBurstEndsAndCanDestroyItsObject) {
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("hit");
    o.SetActive(false);
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.loop = false;
    ps.duration = 0.2f;
    ps.emissionRate = 0.f;
    ps.burstCount = 12;
    ps.startLifetime = 0.3f;
    ps.stopAction = ParticleSystem::StopAction::Destroy;
    o.SetActive(true);  // plays on awake
    // The object is expected to destroy itself, so the final check goes through this Ref; `o` and
    // `ps` must not be used after that.
    Ref<GameObject> ref(&o);
    ctx.Step();
    EXPECT_EQ(ps.particleCount(), 12);
    EXPECT_TRUE(ps.isPlaying());
    // This passes the 0.2 s duration but not the 0.3 s lifetime: emission is over while the 12
    // particles still live. The next 0.2 s outlasts them.
    ctx.StepSeconds(0.25);
    EXPECT_EQ(ps.particleCount(), 12) << "no second burst without a loop";
    ctx.StepSeconds(0.2);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST(ParticleSystem, SeededRunsRepeat) {
    std::vector<Vector3> first;
    for (int run = 0; run < 2; ++run) {
        SceneTestContext ctx({}, 42);
        ParticleSystem& ps = MakeSystem(true);
        ctx.Step(20);
        std::vector<Vector3> positions;
        for (const Particle& p : ps.particles()) positions.push_back(p.position);
        // Without this check two empty runs would compare equal and prove nothing.
        ASSERT_FALSE(positions.empty());
        if (run == 0)
            first = positions;
        else
            EXPECT_EQ(positions, first);
    }
}

/// Counts its lifecycle calls.
class Lifecycle : public Behaviour {
public:
    int awakes = 0, enables = 0, starts = 0;
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
};

TEST(EffectPool, AFinishedEffectIsTakenAgainAsIfNew) {
    SceneTestContext ctx;
    std::unique_ptr<GameObject> effect = GameObject::CreateTemplate("hit");
    auto& burst = effect->AddComponent<ParticleSystem>();
    burst.loop = false;
    burst.duration = 0.1f;
    burst.emissionRate = 0.f;
    burst.burstCount = 5;
    burst.startLifetime = 0.2f;
    burst.stopAction = ParticleSystem::StopAction::Destroy;
    effect->AddComponent<Lifecycle>();

    EffectPool& pool = EffectPool::Current();
    GameObject& first = pool.Take(*effect, {1, 0, 0}, rotation::identity);
    ctx.Step();
    EXPECT_EQ(first.GetComponent<ParticleSystem>()->particleCount(), 5);
    EXPECT_NE(&pool.Take(*effect, {2, 0, 0}, rotation::identity), &first) << "still playing";
    // 0.5 s outlasts both the 0.1 s duration and the 0.2 s lifetime, so the stop action is due.
    ctx.StepSeconds(0.5);
    ASSERT_FALSE(first.activeSelf()) << "done: back in the pool, not destroyed";

    GameObject& again = pool.Take(*effect, {3, 0, 0}, rotation::identity);
    EXPECT_EQ(&again, &first);
    const auto& calls = *again.GetComponent<Lifecycle>();
    // Take repeats Awake and OnEnable on the reused object at once, while Start waits for the next
    // step.
    EXPECT_EQ(calls.awakes, 2);
    EXPECT_EQ(calls.enables, 2);
    EXPECT_EQ(calls.starts, 1) << "Start comes before its first update, as for a new copy";
    ctx.Step();
    EXPECT_EQ(calls.starts, 2);
    const ParticleSystem& replayed = *again.GetComponent<ParticleSystem>();
    EXPECT_EQ(replayed.particleCount(), 5);
    for (const Particle& p : replayed.particles())
        EXPECT_LT(glm::distance(p.position, Vector3(3, 0, 0)), 0.1f);
}

}  // namespace
}  // namespace platform
