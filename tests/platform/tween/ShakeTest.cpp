/*
 * Runs shakes of position, rotation and scale in a test scene and samples the transform from the
 * update callback or between steps. The swings are random, so the tests check bounds, the return
 * to the start and repeatability under one seed, not exact values on the way. A looped shake is
 * stopped by hand to show that killing does not restore the start.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace platform {
namespace {

// Records the local position of every frame of a shake.
std::vector<Vector3> RecordShake(std::uint32_t seed, const Vector3& strength,
                                 const tween::ShakeOptions& options) {
    // A new scene per call puts the random sequence back to the seed, so two recordings can be
    // compared frame by frame.
    SceneTestContext ctx({}, seed);
    Transform& t = GameObject::Create("camera").transform();
    // The start differs on each axis and is not zero, so a shake that wrote bare offsets instead
    // of start plus offset would show.
    t.SetLocalPosition({1, 2, 3});
    std::vector<Vector3> frames;
    tween::ShakePosition(t, 0.3f, strength, options).OnUpdate([&] { frames.push_back(t.localPosition()); });
    // Runs past the 0.3 s on purpose; the callback stops with the shake, so the recording holds
    // 0.3 * 60 = 18 frames.
    ctx.StepSeconds(0.5);
    return frames;
}

TEST(Shake, PositionShakeEndsWhereItBeganAndStaysWithinItsStrength) {
    const std::vector<Vector3> frames = RecordShake(7, {1, 1, 0}, {.vibrato = 25, .randomness = 90});
    ASSERT_EQ(frames.size(), 18u);
    ExpectNear(frames.back(), {1, 2, 3}, 1e-6f);
    float largest = 0.f;
    for (const Vector3& p : frames) {
        EXPECT_LE(std::abs(p.x - 1.f), 1.f + 1e-5f);
        EXPECT_LE(std::abs(p.y - 2.f), 1.f + 1e-5f);
        EXPECT_FLOAT_EQ(p.z, 3.f);  // no strength on z
        largest = std::max(largest, glm::distance(p, Vector3{1, 2, 3}));
    }
    // Without a lower bound, a shake that never moved would pass the checks above.
    EXPECT_GT(largest, 0.2f);
}

TEST(Shake, FadingOutShrinksTheSwingsAndTheSameSeedRepeatsTheShake) {
    const std::vector<Vector3> faded = RecordShake(3, Vector3{1}, {.vibrato = 25});
    // Distance from the rest position set in RecordShake. The loop below begins at index 12, the
    // thirteenth frame, about 0.217 s into 0.3 s and so just inside the last third.
    const auto offset = [](const Vector3& p) { return glm::distance(p, Vector3{1, 2, 3}); };
    // Swings are unit directions scaled by the strength: the last third of the time swings at most a third as
    // far.
    for (std::size_t i = 12; i < faded.size(); ++i) EXPECT_LE(offset(faded[i]), 1.f / 3.f + 1e-4f);

    // Exact comparison of floats is intended: the same seed must give bit-for-bit the same path.
    EXPECT_EQ(RecordShake(3, Vector3{1}, {.vibrato = 25}), faded);
    EXPECT_NE(RecordShake(4, Vector3{1}, {.vibrato = 25}), faded);
}

TEST(Shake, SnappingWritesWholeUnits) {
    const std::vector<Vector3> frames = RecordShake(5, Vector3{10}, {.vibrato = 10, .snapping = true});
    // A position equals its own rounding with zero tolerance only if its components are whole
    // numbers.
    for (const Vector3& p : frames) ExpectNear(p, glm::round(p), 0.f);
}

TEST(Shake, RotationAndScaleShakesEndWhereTheyBegan) {
    SceneTestContext ctx;
    Transform& t = GameObject::Create("box").transform();
    const Quaternion startRotation = rotation::Euler(10, 20, 30);
    t.SetLocalRotation(startRotation);
    t.SetLocalScale({1, 2, 1});
    float largestTurn = 0.f;
    // The largest turn is gathered during the run because the final rotation is back at the start
    // and could not show that anything moved.
    tween::ShakeRotation(t, 0.5f, Vector3{5}).OnUpdate([&] {
        largestTurn = std::max(largestTurn, rotation::Angle(t.localRotation(), startRotation));
    });
    tween::ShakeScale(t, 0.5f, 0.15f);
    ctx.StepSeconds(0.25);
    // Half way through the 0.5 s the scale must be off its start; the later step runs past the
    // end.
    EXPECT_GT(glm::distance(t.localScale(), Vector3{1, 2, 1}), 0.f);
    ctx.StepSeconds(0.5);
    EXPECT_LT(rotation::Angle(t.localRotation(), startRotation), 0.01f);
    EXPECT_GT(largestTurn, 0.5f);
    ExpectNear(t.localScale(), {1, 2, 1}, 1e-6f);
}

TEST(Shake, ALoopedShakeRunsUntilKilledAndStaysWhereItWasStopped) {
    SceneTestContext ctx;
    Transform& t = GameObject::Create("camera").transform();
    const Tween shake =
        tween::ShakeRotation(t, 0.1f, Vector3{0.3f}, {.vibrato = 10}).SetLoops(Tween::kLoopsWithoutEnd);
    // At 60 frames per second a 0.1 s loop takes 6 frames, so 180 frames are 30 whole loops and
    // frame 181 is the first of the next.
    ctx.StepSeconds(3.02);  // one frame into a loop: off its start
    EXPECT_TRUE(shake.IsActive());
    const Quaternion stoppedAt = t.localRotation();
    EXPECT_GT(rotation::Angle(stoppedAt, rotation::identity), 1e-3f);

    tween::Kill(t);
    ctx.Step(10);
    // Exact equality: after the kill nothing may write the rotation again, neither a further swing
    // nor a return to the start.
    EXPECT_EQ(t.localRotation(), stoppedAt);
}

}  // namespace
}  // namespace platform
