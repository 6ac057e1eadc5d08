/*
 * Checks the order and timing of component callbacks, of destruction and of cloning by stepping an
 * engine that holds small Behaviours. Recorder appends its callbacks to the shared list gCalls,
 * which tests compare with an expected sequence; other components destroy objects, throw or count
 * from inside a callback. The list outlives a test, so tests that read it clear it first. Destroy
 * waits for the end of the frame when called inside one and acts at once otherwise.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"

namespace platform {
namespace {

// Kept outside the components so that OnDisable and OnDestroy entries can still be read once their
// Recorder is gone.
std::vector<std::string> gCalls;

class Recorder : public Behaviour {
public:
    // On an active object Awake and OnEnable run inside AddComponent, so an id set on the returned
    // component shows up only from Start on.
    std::string id = "r";
    void Awake() override { gCalls.push_back(id + ".Awake"); }
    void OnEnable() override { gCalls.push_back(id + ".OnEnable"); }
    void Start() override { gCalls.push_back(id + ".Start"); }
    void Update() override { gCalls.push_back(id + ".Update"); }
    void OnDisable() override { gCalls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { gCalls.push_back(id + ".OnDestroy"); }
};

// Carries one reference into its own object tree, one out of it and one to itself, for the cloning
// test. It overrides no per-frame callback, which the RunningCount test relies on.
class Holder : public Behaviour {
public:
    Ref<GameObject> inner;
    Ref<GameObject> outer;
    Ref<Holder> self;
    // Shows the visitor the Ref fields, so that cloning can point those inside the copied tree at
    // the copy. A new Ref field has to be added here as well.
    void VisitRefs(RefVisitor& v) override {
        v(inner);
        v(outer);
        v(self);
    }
};

TEST(Lifecycle, AwakeEnableStartBeforeFirstUpdate) {
    gCalls.clear();
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Recorder>();
    // Awake and OnEnable have run by the time AddComponent returns; Start waits for the first
    // frame and comes once, before the first Update.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    ctx.Step(2);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
}

TEST(Lifecycle, InactiveObjectsDoNothingUntilActivated) {
    gCalls.clear();
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("o");
    // Switched off before the component is added, so that even Awake is held back until
    // activation.
    o.SetActive(false);
    o.AddComponent<Recorder>();
    ctx.Step(3);
    EXPECT_TRUE(gCalls.empty());
    o.SetActive(true);
    ctx.Step(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
    gCalls.clear();
    o.SetActive(false);
    ctx.Step(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.OnDisable"}));
}

TEST(Lifecycle, DisabledComponentWakesButDoesNotRun) {
    gCalls.clear();
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("o");
    auto& r = o.AddComponent<Recorder>();
    // AddComponent has already woken and enabled the component, so this adds OnDisable, and the
    // step after it brings neither Start nor Update.
    r.SetEnabled(false);
    ctx.Step(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    EXPECT_FALSE(r.isActiveAndEnabled());
}

class DestroyInUpdate : public Behaviour {
public:
    Ref<GameObject> victim;
    bool sawVictimAliveAfterDestroy = false;
    void Update() override {
        if (GameObject* v = victim.get()) {
            Destroy(*v);
            // Read right after Destroy in the same frame: the Ref still holds because the object
            // lives until the frame ends.
            sawVictimAliveAfterDestroy = static_cast<bool>(victim);
        }
    }
};

TEST(Lifecycle, DestroyHappensAtTheEndOfTheFrameChildrenIncluded) {
    gCalls.clear();
    SceneTestContext ctx;
    GameObject& parent = GameObject::Create("parent");
    parent.AddComponent<Recorder>().id = "p";
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>().id = "c";
    Ref<GameObject> childRef(&child);
    auto& killer = GameObject::Create("killer").AddComponent<DestroyInUpdate>();
    killer.victim = &parent;
    ctx.Step(1);
    // Eight entries: Awake, OnEnable, Start and Update for each of two Recorders. Both still
    // update in this frame because the destruction is deferred.
    gCalls.erase(gCalls.begin(), gCalls.begin() + 8);  // wake-up and the first updates
    EXPECT_TRUE(killer.sawVictimAliveAfterDestroy);
    // The whole tree is disabled, parent first, before the first OnDestroy is called.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(killer.victim);
    EXPECT_FALSE(childRef);
}

class DestroyChildOnDestroy : public Behaviour {
public:
    Ref<GameObject> child;
    // Asks for the child's destruction while the parent's own is under way, which takes the child
    // along anyway.
    void OnDestroy() override {
        if (GameObject* c = child.get()) Destroy(*c);
    }
};

TEST(Lifecycle, DestroyingAChildFromOnDestroyOutsideAFrameLeavesItToTheTree) {
    gCalls.clear();
    SceneTestContext ctx;
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &parent.transform());
    child.AddComponent<Recorder>().id = "c";
    parent.AddComponent<DestroyChildOnDestroy>().child = &child;
    Ref<GameObject> childRef(&child);
    // Drops the child's Awake and OnEnable, leaving just what the destruction causes.
    gCalls.clear();
    Destroy(parent);  // immediate: no frame is running
    EXPECT_FALSE(childRef);
    // Each callback appears once, although both the tree and the parent's OnDestroy ask for the
    // child to go.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"c.OnDisable", "c.OnDestroy"}));
}

class ThrowsInUpdate : public Behaviour {
public:
    void Update() override { throw std::runtime_error("update failed"); }
};

TEST(Lifecycle, AnEngineWhoseUpdateThrewIsBetweenFramesAgain) {
    SceneTestContext ctx;
    GameObject& thrower = GameObject::Create("thrower");
    thrower.AddComponent<ThrowsInUpdate>();
    EXPECT_THROW(ctx.Step(1), std::runtime_error);
    EXPECT_FALSE(ctx.engine().inFrame());
    const Ref<GameObject> ref(&thrower);
    // Had the exception left the engine marked as inside a frame, this would be put off and the
    // Ref would still hold. With the thrower gone, the step below can run through.
    Destroy(thrower);
    EXPECT_FALSE(ref);  // immediate, as between frames
    ctx.Step(1);
    EXPECT_FALSE(ctx.engine().inFrame());
}

class CountsUpdates : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
class CallsBaseUpdate : public CountsUpdates {
public:
    // Calling the base version as well must neither take the component out of the frame nor count
    // twice: ten frames still give 10.
    void Update() override {
        Behaviour::Update();
        CountsUpdates::Update();
    }
};
// Declares no Update of its own; the inherited override must still be found.
class InheritsUpdate : public CountsUpdates {};

template <class T>
int UpdatesInTenFrames() {
    SceneTestContext ctx;
    const T& counter = GameObject::Create("counter").AddComponent<T>();
    ctx.Step(10);
    // The value is copied out before ctx, and with it the counter, is destroyed.
    return counter.updates;
}

TEST(Lifecycle, AnOverrideRunsEveryFrameWhetherOrNotItCallsTheBase) {
    EXPECT_EQ(UpdatesInTenFrames<CountsUpdates>(), 10);
    EXPECT_EQ(UpdatesInTenFrames<CallsBaseUpdate>(), 10);
    EXPECT_EQ(UpdatesInTenFrames<InheritsUpdate>(), 10);
}

TEST(Lifecycle, OnlyDeclaredPerFrameCallsJoinTheFrame) {
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("o");
    o.AddComponent<Holder>();
    EXPECT_EQ(ctx.engine().RunningCount(), 0u);
    o.AddComponent<CallsBaseUpdate>();
    EXPECT_EQ(ctx.engine().RunningCount(), 1u);
}

TEST(Lifecycle, RefIsTriviallyCopyableAndEmptyAfterDestruction) {
    // A trivially copyable Ref cannot count or register itself when copied or dropped, so a lookup
    // has to find out that the object is gone.
    static_assert(std::is_trivially_copyable_v<Ref<GameObject>>);
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("o");
    Ref<Recorder> r(&o.AddComponent<Recorder>());
    EXPECT_TRUE(r);
    ctx.engine().DestroyImmediate(o);
    EXPECT_FALSE(r);
    GameObject& again = GameObject::Create("again");  // may reuse the slot
    again.AddComponent<Recorder>();
    // Even if the new Recorder took the old one's place, the old Ref must not start pointing at
    // it.
    EXPECT_FALSE(r);
}

TEST(Cloning, InnerReferencesPointAtTheCopyOuterOnesAreKept) {
    SceneTestContext ctx;
    GameObject& outside = GameObject::Create("outside");
    auto tmpl = GameObject::CreateTemplate("tmpl");
    // Made with the ordinary Create but parented under the template, so it is copied along with
    // it.
    GameObject& inner = GameObject::Create("inner", &tmpl->transform());
    inner.transform().SetLocalPosition({0, 2, 0});
    auto& holder = tmpl->AddComponent<Holder>();
    holder.inner = &inner;
    holder.outer = &outside;
    holder.self = &holder;

    GameObject& copy = Instantiate(*tmpl);
    auto* h = copy.GetComponent<Holder>();
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(copy.transform().childCount(), 1);
    // The inner reference now leads to the copy's own child, not to the template's.
    EXPECT_EQ(h->inner.get(), &copy.transform().GetChild(0).gameObject());
    EXPECT_EQ(h->outer.get(), &outside);
    EXPECT_EQ(h->self.get(), h);
    EXPECT_EQ(holder.inner.get(), &inner);  // the template is untouched
    EXPECT_TRUE(copy.isLive());
    EXPECT_FALSE(tmpl->isLive());
}

TEST(Cloning, CopiesWakeInPlaceAndTemplatesNever) {
    gCalls.clear();
    SceneTestContext ctx;
    auto tmpl = GameObject::CreateTemplate("tmpl");
    tmpl->AddComponent<Recorder>();
    // Frames pass without waking the template's Recorder.
    ctx.Step(2);
    EXPECT_TRUE(gCalls.empty());
    GameObject& parent = GameObject::Create("parent");
    GameObject& copy = Instantiate(*tmpl, {1, 2, 3}, rotation::identity, &parent.transform());
    // The copy is awake as soon as Instantiate returns, without a step in between.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    EXPECT_EQ(copy.transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
}

}  // namespace
}  // namespace platform
