#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/tween/TweenTestSupport.h"

namespace platform {
namespace {

class TweenLifecycle : public ::testing::Test {
protected:
    SceneTestContext ctx;
    GameObject& object = GameObject::Create("object");
    Transform& t = object.transform();
};

TEST_F(TweenLifecycle, StartsWithTheNextUpdateAndReadsItsStartAfterTheDelay) {
    const Tween move = tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    EXPECT_EQ(t.position().x, 0.f);

    ctx.StepSeconds(0.25);
    t.SetPosition({4, 0, 0});  // moved by someone else while the tween waits
    ctx.StepSeconds(0.25);
    ExpectNear(t.position(), {4, 0, 0});

    ctx.StepSeconds(0.5);
    ExpectNear(t.position(), {7, 0, 0});
    EXPECT_TRUE(move.IsActive());
}

TEST_F(TweenLifecycle, CompletionRunsOnceAfterTheEndValueIsWritten) {
    int completions = 0;
    Vector3 seenAtCompletion{};
    const Tween move = tween::Move(t, {10, 0, 0}, 0.5f).OnComplete([&] {
        ++completions;
        seenAtCompletion = t.position();
    });
    ctx.StepSeconds(2.0);
    EXPECT_EQ(completions, 1);
    ExpectNear(seenAtCompletion, {10, 0, 0}, 1e-6f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenLifecycle, KillingATargetStopsItsTweensWhereTheyStandWithoutCompleting) {
    GameObject& other = GameObject::Create("other");
    bool completed = false;
    tween::Move(t, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    const Tween scale = tween::Scale(t, 3.f, 1).OnComplete([&] { completed = true; });
    const Tween untouched = tween::Move(other.transform(), {1, 0, 0}, 1);
    ctx.StepSeconds(0.5);

    EXPECT_EQ(tween::Kill(t), 2);
    const Vector3 stoppedAt = t.position();
    ctx.StepSeconds(1.0);
    ExpectNear(t.position(), stoppedAt, 0.f);
    ExpectNear(stoppedAt, {5, 0, 0});
    EXPECT_FALSE(completed);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(untouched.IsActive());  // it completed on its own
    ExpectNear(other.transform().position(), {1, 0, 0});
}

TEST_F(TweenLifecycle, KillingBeforeTheFirstUpdateLeavesTheTargetUntouched) {
    tween::Move(t, {10, 0, 0}, 1);
    tween::Kill(t);
    ctx.Step(10);
    ExpectNear(t.position(), {0, 0, 0}, 0.f);
}

TEST_F(TweenLifecycle, LoopsRestartFromTheStartAndCompleteAfterTheLast) {
    int completions = 0;
    int updates = 0;
    tween::LocalMove(t, {6, 0, 0}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completions; });

    ctx.StepSeconds(0.75);  // half way through the second play
    ExpectNear(t.localPosition(), {3, 0, 0});
    ctx.StepSeconds(0.7);  // 1.45 s: near the end of the third
    EXPECT_EQ(completions, 0);
    ctx.StepSeconds(0.1);
    EXPECT_EQ(completions, 1);
    ExpectNear(t.localPosition(), {6, 0, 0}, 1e-6f);
    ctx.StepSeconds(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 90);  // one per frame of the 1.5 s it ran
}

TEST_F(TweenLifecycle, LoopsWithoutEndRunUntilKilled) {
    bool completed = false;
    const Tween spin = tween::LocalMove(t, {1, 0, 0}, 0.1f).SetLoops(Tween::kLoopsWithoutEnd).OnComplete([&] {
        completed = true;
    });
    ctx.StepSeconds(5.0);
    EXPECT_TRUE(spin.IsActive());
    spin.Kill();
    ctx.Step();
    EXPECT_FALSE(spin.IsActive());
    EXPECT_FALSE(completed);
}

TEST_F(TweenLifecycle, ADestroyedTargetStopsItsTweensSilently) {
    bool called = false;
    const Tween move =
        tween::Move(t, {10, 0, 0}, 1).OnUpdate([&] { called = true; }).OnComplete([&] { called = true; });
    Destroy(object);  // outside a frame: at once
    ctx.StepSeconds(2.0);
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenLifecycle, ATargetDestroyedByTheLastUpdateGetsNoCompletion) {
    bool completed = false;
    tween::Move(t, {10, 0, 0}, 0.01f)
        .OnUpdate([this] { Engine::Current().DestroyImmediate(object); })
        .OnComplete([&] { completed = true; });
    ctx.Step();
    EXPECT_FALSE(completed);
}

TEST_F(TweenLifecycle, StaleHandlesDoNothing) {
    const Tween first = tween::Move(t, {1, 0, 0}, 0.1f);
    ctx.StepSeconds(0.5);
    ASSERT_FALSE(first.IsActive());

    // The new tween may take the finished one's place in the pool; the old handle must not reach it.
    const Tween second = tween::Move(t, {5, 0, 0}, 1).SetEase(Ease::Linear);
    first.SetDelay(10).SetLoops(4).Kill();
    ctx.StepSeconds(0.5);
    EXPECT_TRUE(second.IsActive());
    ExpectNear(t.position(), {3, 0, 0});

    EXPECT_FALSE(Tween().IsActive());
    Tween().SetEase(Ease::Linear).Kill();
}

TEST_F(TweenLifecycle, AHandleOfAnEndedEngineReachesNothingInTheNext) {
    const Tween old = tween::Move(t, {1, 0, 0}, 1);
    {
        SceneTestContext next;
        GameObject& o = GameObject::Create("o");
        const Tween fresh = tween::Move(o.transform(), {5, 0, 0}, 1);
        old.Kill();
        EXPECT_FALSE(old.IsActive());
        EXPECT_TRUE(fresh.IsActive());
    }
    EXPECT_TRUE(old.IsActive());
}

TEST_F(TweenLifecycle, CompletionCanChainANewTweenOnTheSameTarget) {
    // The pop-in: up to 1.1, then back to 1.
    tween::Scale(t, 1.1f, 0.2f).OnComplete([this] { tween::Scale(t, 1.f, 0.1f); });
    ctx.StepSeconds(0.2);
    ExpectNear(t.localScale(), Vector3{1.1f});
    ctx.StepSeconds(0.2);
    ExpectNear(t.localScale(), Vector3{1.f}, 1e-6f);
}

TEST_F(TweenLifecycle, CallbacksMayKillAndMakeTweensWhileTheyRun) {
    GameObject& other = GameObject::Create("other");
    const Tween victim = tween::Move(other.transform(), {9, 0, 0}, 1);
    const Tween killer = tween::Move(t, {1, 0, 0}, 1).OnUpdate([&] {
        tween::Kill(other.transform());
        for (int i = 0; i < 50; ++i) tween::Scale(other.transform(), 2.f, 1);
    });
    ctx.Step(3);
    EXPECT_FALSE(victim.IsActive());
    EXPECT_TRUE(killer.IsActive());
    EXPECT_EQ(tween::Kill(other.transform()), 50);  // each frame's kill took the previous batch
}

TEST_F(TweenLifecycle, TheNewerOfTwoTweensOnOneValueWritesLast) {
    tween::LocalMove(t, {10, 0, 0}, 1).SetEase(Ease::Linear);
    tween::LocalMove(t, {-10, 0, 0}, 2).SetEase(Ease::Linear);
    ctx.StepSeconds(0.5);
    // The second reads its start after the first has written its first frame (1/6), and from
    // then on writes over it: 1/6 + (-10 - 1/6) / 4.
    ExpectNear(t.localPosition(), {-2.375f, 0, 0});
}

/// Two objects that follow one moving point: `stacked` starts a look-at every fixed step while
/// the point is "in reach", as a chaser would; `single` does the same with each new look-at
/// taking over from the one before.
class Facer : public Behaviour {
public:
    Transform* stacked = nullptr;
    Transform* single = nullptr;
    Tween newest;
    int step = 0;

    void FixedUpdate() override {
        const float t = static_cast<float>(step++) * 0.02f;
        const Vector3 at{std::cos(t) * 3.f, 0.f, std::sin(t * 0.7f) * 3.f};
        stacked->SetPosition(at);
        single->SetPosition(at);
        if (step % 90 > 70) return;  // out of reach for a while: the last look-at runs out
        const Vector3 point{std::sin(t * 1.3f) * 5.f, 0.f, 6.f + std::cos(t * 2.1f) * 5.f};
        tween::LookAt(*stacked, point, 0.5f);
        newest = tween::LookAt(*single, point, 0.5f).TakeOver(newest);
    }
};

TEST_F(TweenLifecycle, ALookAtTakingOverTurnsExactlyAsTheStackedLookAtsWithOneRunning) {
    Facer& facer = GameObject::Create("facer").AddComponent<Facer>();
    facer.stacked = &t;
    facer.single = &GameObject::Create("single").transform();
    const Quaternion first = t.rotation();
    for (int frame = 0; frame < 600; ++frame) {
        // Mostly even frames, some long ones with two fixed steps, some with none.
        ctx.engine().Step(frame % 23 == 0 ? 0.045f : 1.f / 60.f);
        ASSERT_EQ(facer.single->rotation(), t.rotation()) << "frame " << frame;
    }
    EXPECT_GT(rotation::Angle(first, t.rotation()), 30.f) << "they turned";
    EXPECT_EQ(tween::Kill(*facer.single), 1);
    EXPECT_GT(tween::Kill(t), 5) << "the stacked ones pile up";
}

}  // namespace
}  // namespace platform
