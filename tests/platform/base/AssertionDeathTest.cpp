/*
 * Runs one deliberate misuse per table row in a child process and checks that the program dies
 * with an "assertion failed: " message naming the mistake. kMisuses supplies the name, the failing
 * call and the expected words, and the parameterised test takes one row at a time. A row creates
 * its own SceneTestContext where the call needs an engine, and does without where the lack of one
 * is the mistake.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mesh_slicing/slicing/SplitObject.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/GL.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GUI.h"

namespace platform {
namespace {

// One misuse per row: what a caller does wrong and the words its assertion must print.
struct Misuse {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    // A plain function pointer, so the lambdas cannot capture anything and build all they need
    // inside.
    void (*run)();
    // Matched as a regular expression, not as plain text: literal parentheses need escaping, and
    // "0.0*" accepts 0.0 as well as 0.000000.
    const char* message;
};

const Misuse kMisuses[] = {
    {"StaleRef",
     [] {
         SceneTestContext ctx;
         GameObject& gone = GameObject::Create("gone");
         const Ref<GameObject> ref(&gone);
         // The object goes at once while the Ref stays in scope, so the next access follows a
         // stale Ref.
         ctx.engine().DestroyImmediate(gone);
         (void)ref->name();
     },
     "a stale or empty Ref<platform::GameObject> was followed"},
    {"EmptyRefDereferenced", [] { (void)*Ref<Transform>(); },
     "a stale or empty Ref<platform::Transform> was followed"},
    {"CurrentEngineWithoutOne", [] { (void)Engine::Current(); }, "no engine is running"},
    {"CreateWithoutEngine", [] { (void)GameObject::Create("orphan"); }, "no engine is running"},
    {"EnginesDestroyedOutOfOrder",
     [] {
         // Held by pointer so that it can be destroyed first; two plain locals would go in reverse
         // order of creation, which is the allowed order.
         auto older = std::make_unique<Engine>();
         const Engine newer;
         older.reset();
     },
     "an engine is destroyed while a newer one is still alive"},
    {"CoreParentInsideItself",
     [] {
         SceneTestContext ctx;
         GameObject& parent = GameObject::Create("parent");
         GameObject& child = GameObject::Create("child", &parent.transform());
         // The child already hangs under the parent, so this would close a loop in the tree.
         parent.transform().SetParent(&child.transform());
     },
     "SetParent: the new parent is inside the object"},
    {"CoreLayerOutOfRange",
     [] {
         SceneTestContext ctx;
         // kCount is one past the last layer: the message names 32, so 31 is the highest valid
         // one.
         GameObject::Create("layered").setLayer(LayerMask::kCount);
     },
     "GameObject 'layered': no layer 32"},
    {"PhysicsLayerPairOutOfRange",
     [] {
         SceneTestContext ctx;
         Physics::IgnoreLayerCollision(8, -1);
     },
     "Physics: no layer pair \\(8, -1\\)"},
    {"CoreUnregisteredScene",
     [] {
         SceneTestContext ctx;
         ctx.engine().scenes().LoadScene("Nowhere");
     },
     "no scene is registered under the name Nowhere"},
    {"PhysicsMassNotPositive",
     [] {
         SceneTestContext ctx;
         // Zero is the boundary: a check that merely refused negative masses would let it through.
         GameObject::Create("body").AddComponent<Rigidbody>().SetMass(0.f);
     },
     "Rigidbody::SetMass: mass 0.0* must be > 0"},
    {"NavigationAgentWithoutRadius",
     [] {
         SceneTestContext ctx;
         GameObject::Create("walker").AddComponent<NavMeshAgent>().SetRadius(0.f);
     },
     "NavMeshAgent::SetRadius: radius 0.0* must be > 0"},
    {"TweenOfNegativeDuration",
     [] {
         SceneTestContext ctx;
         (void)tween::Move(GameObject::Create("mover").transform(), Vector3(1.f), -1.f);
     },
     "tween: duration -1.0* must be >= 0"},
    {"RenderPopWithoutPush",
     [] {
         SceneTestContext ctx;
         GL::PopMatrix();
     },
     "GL::PopMatrix without a PushMatrix"},
    {"UiNegativeFontSize",
     [] {
         SceneTestContext ctx;
         // Here 0 is allowed, so the test value has to be negative.
         GUI::SetLabelFontSize(-1);
     },
     "GUI::SetLabelFontSize: size -1 must be >= 0"},
    {"AnimationTransitionToNoState",
     [] { (void)AnimatorController().AddTransition(AnimatorController::kAnyState, 3); },
     "AnimatorController: no state 3"},
    {"AudioSampleRateNotPositive", [] { const AudioClip clip("hum", {0.f}, 0); },
     "AudioClip 'hum': sample rate 0 must be > 0"},
    {"InputTouchThatIsNotThere",
     [] {
         // No touch has been fed in, so even index 0 is out of range.
         SceneTestContext ctx;
         (void)Input::GetTouch(0);
     },
     "Input::GetTouch: index 0 outside 0..0"},
    {"SlicerMeshFromNoRecord",
     [] {
         SceneTestContext ctx;
         GameObject::Create("sliceable").AddComponent<slicing::SplitObject>().UpdateMesh({});
     },
     "SplitObject::UpdateMesh needs at least one record"},
};

class AssertionDeathTest : public testing::TestWithParam<Misuse> {
protected:
    // The dying statement runs in a fresh run of this program, not in a fork of one that may
    // hold threads (the main-thread dispatcher) or a sanitizer's state.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(AssertionDeathTest, StopsTheProgramNamingWhatFailed) {
    // Only the child process executes run(). The test fails if the call returns normally or if the
    // error output does not contain the expected text.
    EXPECT_DEATH(GetParam().run(), std::string("assertion failed: ") + GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(EachSubsystem, AssertionDeathTest, testing::ValuesIn(kMisuses),
                         [](const testing::TestParamInfo<Misuse>& row) {
                             // Names each test after its row, for example ending in /StaleRef,
                             // instead of by index.
                             return std::string(row.param.name);
                         });

}  // namespace
}  // namespace platform
