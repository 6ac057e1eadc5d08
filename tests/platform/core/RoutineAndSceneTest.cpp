/*
 * Steps a scene context frame by frame and checks when coroutines resume, wait, end and are
 * dropped, then what survives a scene load and how seeded random sequences repeat. CountingRoutine
 * raises a counter owned by the test at each resume, so the counter is the record of how often the
 * scheduler ran it. StartCoroutine takes the first step itself, and ctx.Step(n) then advances n
 * frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Counts its steps; waits one frame or `seconds` between them, for `steps` steps.
class CountingRoutine final : public Routine {
public:
    // A negative `seconds` means no timed wait: `wait_` is still built, but Current() never hands
    // it out.
    CountingRoutine(int* counter, int steps, float seconds = -1.f)
        : counter_(counter), steps_(steps), wait_(seconds), useWait_(seconds >= 0.f) {}
    bool MoveNext() override {
        // The count goes up before the test, so with 3 steps and a counter at 0 the calls give 1,
        // 2, 3 and then 4, which returns false and ends the routine.
        if (++*counter_ > steps_) return false;
        return true;
    }
    const YieldInstruction* Current() const override { return useWait_ ? &wait_ : nullptr; }
    void Reset() override {}

private:
    int* counter_;
    int steps_;
    WaitForSeconds wait_;
    bool useWait_;
};

class Host : public Behaviour {};

TEST(Routines, ResumeOncePerFrame) {
    SceneTestContext ctx;
    auto& host = GameObject::Create("h").AddComponent<Host>();
    int steps = 0;
    host.StartCoroutine(std::make_unique<CountingRoutine>(&steps, 3));
    EXPECT_EQ(steps, 1);  // the first step runs at once
    ctx.Step(1);
    EXPECT_EQ(steps, 2);
    ctx.Step(5);
    EXPECT_EQ(steps, 4);  // three waits, then the final step that ends it
    EXPECT_EQ(ctx.engine().routines().size(), 0u);
}

TEST(Routines, SecondsWaitMeasuresGameTime) {
    SceneTestContext ctx;
    auto& host = GameObject::Create("h").AddComponent<Host>();
    int steps = 0;
    host.StartCoroutine(std::make_unique<CountingRoutine>(&steps, 1, 0.5f));
    ctx.Step(29);  // 0.483 s
    EXPECT_EQ(steps, 1);
    ctx.Step(1);  // 0.5 s
    EXPECT_EQ(steps, 2);

    Time::SetTimeScale(0.5f);
    // The counter already stands at 2, so this first step makes it 3, which a limit of 3 still
    // lets wait; the next resume makes it 4 and ends the routine.
    host.StartCoroutine(std::make_unique<CountingRoutine>(&steps, 3, 0.5f));
    ctx.Step(59);
    EXPECT_EQ(steps, 3);
    ctx.Step(1);  // 60 frames at half speed: 0.5 s of game time
    EXPECT_EQ(steps, 4);
}

TEST(Routines, StopAllAndStoppedHostsDropTheirRoutines) {
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("h");
    auto& host = o.AddComponent<Host>();
    int a = 0, b = 0;
    host.StartCoroutine(std::make_unique<CountingRoutine>(&a, 10));
    host.StopAllCoroutines();
    ctx.Step(3);
    EXPECT_EQ(a, 1);
    host.StartCoroutine(std::make_unique<CountingRoutine>(&b, 10));
    ctx.Step(1);
    EXPECT_EQ(b, 2);
    host.SetEnabled(false);
    ctx.Step(3);
    EXPECT_EQ(b, 2);
    host.SetEnabled(true);
    host.StartCoroutine(std::make_unique<CountingRoutine>(&a, 10));
    Destroy(o);
    ctx.Step(3);
    EXPECT_EQ(a, 2);
}

class Marker : public Behaviour {};

TEST(Scenes, LoadingKeepsOnlyPersistentObjects) {
    SceneTestContext ctx;
    SceneManager::Register("level", [] { GameObject::Create("level object").AddComponent<Marker>(); });
    GameObject& keep = GameObject::Create("keep");
    keep.AddComponent<Marker>();
    ctx.engine().scenes().DontDestroyOnLoad(keep);
    GameObject& lose = GameObject::Create("lose");
    Ref<GameObject> keepRef(&keep), loseRef(&lose);

    ctx.engine().scenes().LoadScene("level");
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(loseRef);
    EXPECT_EQ(ctx.engine().scenes().activeScene().name(), "level");
    Marker* found = ctx.engine().scenes().FindObjectOfType<Marker>();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "level object");
    ctx.engine().scenes().LoadScene("level");
    EXPECT_TRUE(keepRef);
    // There is one root after a second load: the first level object was unloaded, and `keep` isn't
    // counted among the active scene's roots.
    EXPECT_EQ(ctx.engine().scenes().activeScene().roots().size(), 1u);
}

TEST(Random, SeededSequencesRepeat) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(-200, 200);
        EXPECT_EQ(x, b.Range(-200, 200));
        EXPECT_GE(x, -200);
        EXPECT_LT(x, 200);
        differs |= x != c.Range(-200, 200);
        const float f = a.Value();
        // Both generators must draw the same number of values per round; without this call `b`
        // would fall one behind `a` and the next Range results would no longer match.
        b.Value();
        EXPECT_GE(f, 0.f);
        EXPECT_LE(f, 1.f);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace platform
