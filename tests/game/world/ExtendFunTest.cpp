/*
 * Exercises delayed calls that run as coroutines on a host behaviour, the transform and component
 * helpers beside them, and objects that destroy themselves after a set time. Time moves when a
 * test steps its scene context, 60 steps to the second, so a due moment can be pinned to a single
 * step. Tests that create objects make the context first, because the objects and their pending
 * calls run in it. The cache of waits is static and outlives a test, so its size is compared with
 * a starting value.
 */
#include <gtest/gtest.h>

#include "game/world/AutoDestroy.h"
#include "game/world/ExtendFun.h"
#include "platform/core/SceneTestContext.h"

namespace game {
namespace {

using platform::GameObject;
using platform::SceneTestContext;

class Host : public platform::Behaviour {};

Host& MakeHost(const char* name = "host") { return GameObject::Create(name).AddComponent<Host>(); }

TEST(ExtendFun, SecondsWaitsAreSharedPerExactDelay) {
    SceneTestContext ctx;
    Host& a = MakeHost("a");
    Host& b = MakeHost("b");
    // The cache pointer can be null before the first wait is made, and 3 s may already be cached
    // from elsewhere, so the first call adds one entry or none.
    const auto before = ExtendFun::waitCache() ? ExtendFun::waitCache()->size() : 0u;
    ExtendFun::DelayDoSecond(a, 3.f, [] {});
    const std::size_t afterOne = ExtendFun::waitCache()->size();
    ExtendFun::DelayDoSecond(b, 3.f, [] {});
    EXPECT_EQ(ExtendFun::waitCache()->size(), afterOne);
    EXPECT_LE(afterOne, before + 1);
    ExtendFun::DelayDoSecond(a, 0.3f, [] {});
    ExtendFun::DelayDoSecond(a, 0.31f, [] {});
    // Keys are exact floats: 0.3 and 0.31 get an entry each and are not rounded together.
    EXPECT_EQ(ExtendFun::waitCache()->count(0.3f), 1u);
    EXPECT_EQ(ExtendFun::waitCache()->count(0.31f), 1u);
    EXPECT_EQ(&ExtendFun::WaitFor(3.f), &ExtendFun::WaitFor(3.f));
}

TEST(ExtendFun, SecondsDelayRunsOnceInGameTimeNeverInsideTheCall) {
    SceneTestContext ctx;
    Host& host = MakeHost();
    int zero = 0, three = 0;
    ExtendFun::DelayDoSecond(host, 0.f, [&] { ++zero; });
    ExtendFun::DelayDoSecond(host, 3.f, [&] { ++three; });
    // Even a delay of zero is deferred to the next step, so a caller can finish its own work
    // before the action runs.
    EXPECT_EQ(zero, 0);
    ctx.Step(1);
    EXPECT_EQ(zero, 1);
    // With the step above this makes 179 steps, 179 / 60 = 2.98 s; the 180th step reaches 3 s.
    ctx.Step(178);  // 2.98 s
    EXPECT_EQ(three, 0);
    ctx.Step(1);  // 3.0 s
    EXPECT_EQ(three, 1);
    ctx.Step(200);
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(three, 1);
}

TEST(ExtendFun, FrameDelays) {
    SceneTestContext ctx;
    Host& host = MakeHost();
    int ran0 = 0, ranNeg = 0, ran1 = 0, ran3 = 0;
    // Unlike a delay of 0 s, a frame count of zero or less runs the action inside the call, before
    // any step.
    ExtendFun::DelayDoFrame(host, 0, [&] { ++ran0; });
    ExtendFun::DelayDoFrame(host, -5, [&] { ++ranNeg; });
    EXPECT_EQ(ran0, 1);
    EXPECT_EQ(ranNeg, 1);
    ExtendFun::DelayDoFrame(host, 1, [&] { ++ran1; });
    ExtendFun::DelayDoFrame(host, 3, [&] { ++ran3; });
    EXPECT_EQ(ran1, 0);
    ctx.Step(1);
    EXPECT_EQ(ran1, 1);
    ctx.Step(1);
    EXPECT_EQ(ran3, 0);
    ctx.Step(1);
    EXPECT_EQ(ran3, 1);
}

TEST(ExtendFun, StoppedOrDestroyedHostsDropTheirCalls) {
    SceneTestContext ctx;
    Host& host = MakeHost();
    int dropped = 0, later = 0, destroyed = 0;
    ExtendFun::DelayDoSecond(host, 0.5f, [&] { ++dropped; });
    // Stopping drops what is pending at this moment; the call queued on the same host afterwards
    // still runs.
    host.StopAllCoroutines();
    ExtendFun::DelayDoSecond(host, 0.5f, [&] { ++later; });
    Host& doomed = MakeHost("doomed");
    ExtendFun::DelayDoSecond(doomed, 0.1f, [&] { ++destroyed; });
    // The host goes before its call is due at 0.1 s, and the captured counter shows that the call
    // went with it.
    platform::Destroy(doomed.gameObject());
    ctx.StepSeconds(1.0);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(destroyed, 0);
}

TEST(ExtendFun, RoutinesRefuseReset) {
    EXPECT_DEATH(ExtendFun::DelayIESecond(1.f, [] {})->Reset(), "Reset is not supported by a delayed call");
    EXPECT_DEATH(ExtendFun::DelayIEFrame(1, [] {})->Reset(), "Reset is not supported by a delayed call");
}

TEST(ExtendFun, SetParentCloneAndGet2Add) {
    SceneTestContext ctx;
    GameObject& parent = GameObject::Create("parent");
    // A moved and turned parent makes local and world positions differ, so the two modes of
    // SetParent can be told apart.
    parent.transform().SetPosition({5, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    GameObject& o = GameObject::Create("o");
    o.transform().SetPosition({1, 2, 3});
    ExtendFun::SetParent(o.transform(), &parent.transform(), false);
    EXPECT_LT(glm::distance(o.transform().position(), platform::Vector3(1, 2, 3)), 1e-4f);
    // With true the object snaps to the parent's origin at unit scale; with false, above, it kept
    // its world position.
    ExtendFun::SetParent(o.transform(), &parent.transform(), true);
    EXPECT_EQ(o.transform().localPosition(), platform::axis::zero);
    EXPECT_EQ(o.transform().localScale(), platform::axis::one);

    o.transform().SetLocalScale({2, 2, 2});
    o.transform().SetLocalPosition({0, 1, 0});
    GameObject& copy = ExtendFun::Clone(o);
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().localScale(), platform::Vector3(2, 2, 2));
    EXPECT_LT(glm::distance(copy.transform().position(), o.transform().position()), 1e-4f);

    Host& first = ExtendFun::Get2AddCompont<Host>(o);
    EXPECT_EQ(&ExtendFun::Get2AddCompont<Host>(o), &first);
    EXPECT_EQ(o.GetComponents<Host>().size(), 1u);
}

TEST(AutoDestroy, ZeroTimeDestroysAtTheNextResumptionNotAtCreation) {
    SceneTestContext ctx;
    auto tmpl = GameObject::CreateTemplate("effect");
    tmpl->AddComponent<AutoDestroy>().time = 0.f;
    // The Ref turns false once its object is destroyed, which makes it the probe for whether the
    // instance still lives.
    platform::Ref<GameObject> made(&platform::Instantiate(*tmpl));
    EXPECT_TRUE(made);
    ctx.Step(1);
    EXPECT_FALSE(made);

    // The time is changed on the template, so the next instance is the one that picks it up: alive
    // at 0.9 s, gone by 1.1 s.
    tmpl->GetComponent<AutoDestroy>()->time = 1.f;
    platform::Ref<GameObject> slow(&platform::Instantiate(*tmpl));
    ctx.StepSeconds(0.9);
    EXPECT_TRUE(slow);
    ctx.StepSeconds(0.2);
    EXPECT_FALSE(slow);
}

}  // namespace
}  // namespace game
