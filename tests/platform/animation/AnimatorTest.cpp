/*
 * Drives an Animator over a small three-state controller, frame by frame, and checks state
 * changes, event times and root motion. Parameters set on the animator take effect in the next
 * step, where transitions are taken, the clip advances and its events go to the relay on the same
 * object. Each test makes its SceneTestContext before any object, since that context supplies the
 * scene and steps the clock. Wrong parameter use is covered too: the animator warns, while
 * building a bad controller ends the process.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Time.h"
#include "platform/log/CaptureSink.h"

namespace platform {
namespace {

/// A relay like the game's: the "Call" event runs whatever action was set, and every event
/// is noted with the game time at which it arrived.
class Relay : public Behaviour, public AnimationEventReceiver {
public:
    std::function<void()> action;
    std::vector<std::pair<std::string, double>> received;
    void OnAnimationEvent(const std::string& functionName) override {
        received.emplace_back(functionName, Time::time());
        // The event is noted before the action runs, and an unset action is skipped because
        // calling an empty std::function throws.
        if (functionName == "Call" && action) action();
    }
};

/// Idle <-> Walk by the float "Speed"; any state -> Attack on the trigger "Atk"; Attack
/// (0.5 s, "Call" at 0.3 s) back to Idle at its end.
std::shared_ptr<AnimatorController> Controller() {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("Speed");
    c->AddTrigger("Atk");
    // Idle is added first, and the tests expect a new animator to be in it without any transition.
    const int idle = c->AddState("Idle", std::make_shared<AnimationClip>("idle", 1.f, true));
    const int walk = c->AddState("Walk", std::make_shared<AnimationClip>("walk", 1.f, true));
    auto attackClip = std::make_shared<AnimationClip>("attack", 0.5f);
    attackClip->AddEvent(0.3f, "Call");
    const int attack = c->AddState("Attack", attackClip);
    // The speed is multiplied by the parameter: 2 m/s with "Speed" at 0.5 moves the body at 1 m/s.
    c->SetRootMotion(walk, 2.f, "Speed");
    c->AddTransition(AnimatorController::kAnyState, attack).WhenTrigger("Atk");
    c->AddTransition(idle, walk).WhenGreater("Speed", 0.1f);
    c->AddTransition(walk, idle).WhenLess("Speed", 0.1f);
    // Exit time counts in clip lengths, so 1 means the end of the 0.5 s attack.
    c->AddTransition(attack, idle).AfterExitTime(1.f);
    return c;
}

// Holds references into the scene and owns nothing, so it must not be used after the test's
// context is gone.
struct Actor {
    GameObject& object;
    Animator& animator;
    Relay& relay;
};

Actor MakeActor() {
    GameObject& o = GameObject::Create("monster");
    auto& relay = o.AddComponent<Relay>();
    auto& animator = o.AddComponent<Animator>(Controller());
    return {o, animator, relay};
}

TEST(Animator, TriggerEntersItsStateAndTheEventFiresOnceAtItsTime) {
    SceneTestContext ctx;
    Actor a = MakeActor();
    int hits = 0;
    a.relay.action = [&] { ++hits; };
    ctx.Step(3);
    EXPECT_TRUE(a.animator.IsInState("Idle"));

    a.animator.SetTrigger("Atk");
    // Read before the step, so the measured delay includes the whole frame in which Attack is
    // entered.
    const double triggeredAt = Time::time();
    ctx.Step();
    EXPECT_TRUE(a.animator.IsInState("Attack"));
    EXPECT_FALSE(a.animator.GetTrigger(Animator::StringToHash("Atk")))
        << "the transition consumes the trigger";

    // With the entering frame this is 16 frames, about 0.267 s, just short of the event at 0.3 s.
    // The next 0.1 s makes 22 frames, about 0.367 s, and passes it.
    ctx.StepSeconds(0.25);
    EXPECT_EQ(hits, 0);
    ctx.StepSeconds(0.1);
    EXPECT_EQ(hits, 1);
    ASSERT_EQ(a.relay.received.size(), 1u);
    // The state starts in the frame after the trigger and plays that frame's time too.
    const double eventTime = a.relay.received[0].second - triggeredAt;
    EXPECT_GE(eventTime, 0.3 - 1e-6);
    // An event is delivered in the first frame that reaches its time, so it can be up to one frame
    // late; 1e-6 absorbs rounding.
    EXPECT_LT(eventTime, 0.3 + 1.0 / 60.0 + 1e-6);

    // Brings the attack to about 0.67 s, beyond its 0.5 s, so the exit transition has been taken.
    ctx.StepSeconds(0.3);
    EXPECT_TRUE(a.animator.IsInState("Idle")) << "back at the clip's end";
    ctx.StepSeconds(1.0);
    EXPECT_EQ(hits, 1) << "the event fires once per play";

    a.animator.SetTrigger(Animator::StringToHash("Atk"));
    ctx.StepSeconds(0.5);
    EXPECT_EQ(hits, 2);
}

TEST(Animator, FloatConditionsSwitchStates) {
    SceneTestContext ctx;
    Actor a = MakeActor();
    const int speed = Animator::StringToHash("Speed");
    // Exactly the threshold of the Idle to Walk transition, which must not be enough to leave
    // Idle.
    a.animator.SetFloat(speed, 0.1f);
    ctx.Step();
    EXPECT_TRUE(a.animator.IsInState("Idle")) << "greater is strict";
    a.animator.SetFloat("Speed", 0.5f);
    ctx.Step();
    EXPECT_TRUE(a.animator.IsInState("Walk"));
    EXPECT_FLOAT_EQ(a.animator.GetFloat("Speed"), 0.5f);
    a.animator.SetFloat(speed, 0.f);
    ctx.Step();
    EXPECT_TRUE(a.animator.IsInState("Idle"));
}

TEST(Animator, RootMotionMovesTheBody) {
    SceneTestContext ctx;
    Actor a = MakeActor();
    a.object.transform().SetPosition({1.f, 0.f, 1.f});
    a.object.transform().SetEulerAngles({0.f, 90.f, 0.f});  // facing +x
    a.animator.SetFloat("Speed", 0.5f);
    ctx.Step();  // enters Walk and moves this frame
    // The step above already moved the body for one frame, so the remaining 59 frames complete one
    // second: x goes from 1 to 1 + 2 * 0.5 = 2.
    ctx.StepSeconds(1.0 - 1.0 / 60.0);
    const Vector3 p = a.object.transform().position();
    EXPECT_NEAR(p.x, 2.f, 1e-3f) << "2 m/s x 0.5 for one second";
    EXPECT_NEAR(p.z, 1.f, 1e-4f);
    EXPECT_NEAR(a.animator.velocity().x, 1.f, 1e-4f);
    EXPECT_NEAR(a.animator.deltaPosition().x, 1.f / 60.f, 1e-4f);

    a.animator.applyRootMotion = false;
    // Walk is still playing here; with root motion off, these ten frames must leave the position
    // alone.
    ctx.Step(10);
    EXPECT_NEAR(a.object.transform().position().x, 2.f, 1e-3f);
}

/// Takes the root motion itself, as a navigation-driven character does: only x and z.
class Mover : public Behaviour {
public:
    int calls = 0;
    void OnAnimatorMove() override {
        ++calls;
        const Animator& animator = *GetComponent<Animator>();
        // rootPosition is where the animator's motion would put the body. Forcing y to 5 makes it
        // visible that this override, not the animator, wrote the position.
        const Vector3 p = animator.rootPosition();
        transform().SetPosition({p.x, 5.f, p.z});
    }
};

TEST(Animator, OnAnimatorMoveTakesTheRootMotion) {
    SceneTestContext ctx;
    Actor a = MakeActor();
    auto& mover = a.object.AddComponent<Mover>();
    a.animator.SetFloat("Speed", 1.f);
    ctx.StepSeconds(0.5);
    // Half a second is 30 frames with one call in each.
    EXPECT_EQ(mover.calls, 30);
    EXPECT_NEAR(a.object.transform().position().y, 5.f, 1e-6f);
    EXPECT_NEAR(a.object.transform().position().z, 1.f, 1e-3f) << "2 m/s from the first frame";

    // With the behaviour disabled its override no longer counts, so the animator applies the
    // motion itself: 2 m/s for one frame is 2 / 60 m, and the call count stays at 30.
    mover.SetEnabled(false);
    const Vector3 before = a.object.transform().position();
    ctx.Step();
    EXPECT_NEAR(a.object.transform().position().z - before.z, 2.f / 60.f, 1e-4f)
        << "the animator moves it again";
    EXPECT_EQ(mover.calls, 30);
}

TEST(Animator, LoopingClipRaisesItsEventsEveryPass) {
    SceneTestContext ctx;
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>("step", 0.25f, true);
    clip->AddEvent(0.f, "Left");
    clip->AddEvent(0.125f, "Right");
    c->AddState("Walk", clip);
    GameObject& o = GameObject::Create("walker");
    auto& relay = o.AddComponent<Relay>();
    o.AddComponent<Animator>(c);
    // Passes begin at 0, 0.25, 0.5 and 0.75 s, giving four "Left", the first at time 0 itself.
    // "Right" falls at 0.125, 0.375, 0.625 and 0.875 s, also four.
    ctx.StepSeconds(0.9);
    int left = 0, right = 0;
    for (const auto& [name, at] : relay.received) (name == "Left" ? left : right)++;
    EXPECT_EQ(left, 4);
    EXPECT_EQ(right, 4);
}

TEST(Animator, UnknownParametersWarnAndChangeNothing) {
    SceneTestContext ctx;
    CaptureSink log;
    Actor a = MakeActor();
    a.animator.SetTrigger("Speed");  // a float, not a trigger
    a.animator.SetFloat("Nope", 1.f);
    EXPECT_EQ(a.animator.GetFloat("Nope"), 0.f);
    // One warning each for the trigger call on a float, the write to "Nope" and the read of it,
    // which still returns 0.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animator: no"), 3);
    ctx.Step();
    EXPECT_TRUE(a.animator.IsInState("Idle"));

    AnimatorController c;
    c.AddFloat("x");
    // Names are shared by all parameter types, so a trigger cannot reuse a float's name.
    EXPECT_DEATH(c.AddTrigger("x"), "AnimatorController: parameter 'x' defined twice");
    EXPECT_DEATH(c.AddState("s", nullptr), "AnimatorController: state 's' has no clip");
    // Death tests run their statement in a child process, so the failed AddState above left this
    // controller without a state "s".
    const int s = c.AddState("s", std::make_shared<AnimationClip>("s"));
    EXPECT_DEATH(c.AddTransition(s, s).WhenTrigger("x"), "AnimatorTransition: no trigger 'x'");
    EXPECT_DEATH(c.AddTransition(s, 7), "AnimatorController: no state 7");
}

TEST(Animator, StringToHashIsStable) {
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));
    // A string joined at run time must hash like the literal: the result depends on the
    // characters, not on where they are stored.
    EXPECT_EQ(Animator::StringToHash("Speed"), Animator::StringToHash(std::string("Spe") + "ed"));
    EXPECT_NE(Animator::StringToHash("Atk"), Animator::StringToHash("atk"));
}

}  // namespace
}  // namespace platform
