/*
 * Plays a short clip of scale and position keys through the Animation component and checks which
 * values reach the transform, and when its event reaches a listener on the same object. Nothing
 * moves until Play is called, and the end pose stays after the clip runs out. The curve is also
 * tested alone, for replaced keys and for times outside them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animation.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"

namespace platform {
namespace {

class Listener : public Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::string> events;
    void OnAnimationEvent(const std::string& functionName) override { events.push_back(functionName); }
};

std::shared_ptr<AnimationClip> Pop() {
    auto clip = std::make_shared<AnimationClip>("pop", 0.5f);
    clip->localScale.AddKey(0.f, Vector3(1.f));
    clip->localScale.AddKey(0.25f, Vector3(2.f));
    clip->localScale.AddKey(0.5f, Vector3(1.f));
    clip->localPosition.AddKey(0.f, {0.f, 0.f, 0.f});
    clip->localPosition.AddKey(0.5f, {0.f, 10.f, 0.f});
    clip->AddEvent(0.5f, "Done");
    return clip;
}

TEST(Animation, PlaysKeyedValuesOnceWhenAsked) {
    SceneTestContext ctx;
    GameObject& o = GameObject::Create("error");
    auto& listener = o.AddComponent<Listener>();
    auto& anim = o.AddComponent<Animation>(Pop());
    ctx.Step(5);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_EQ(o.transform().localScale(), Vector3(1.f)) << "nothing moves before Play";

    anim.Play();
    ctx.Step(6);  // 0.1 s: between the first two keys
    EXPECT_TRUE(anim.isPlaying());
    // Six frames of 1/60 s give 0.1 s, so the scale is 1 + 0.1 / 0.25 = 1.4 and y is 10 * 0.1 /
    // 0.5 = 2.
    EXPECT_NEAR(o.transform().localScale().x, 1.f + 0.1f / 0.25f, 1e-4f);
    EXPECT_NEAR(o.transform().localPosition().y, 10.f * 0.1f / 0.5f, 1e-4f);

    // Brings the play time to 0.6 s, past the 0.5 s clip, so the event on its very last instant
    // must have fired.
    ctx.StepSeconds(0.5);
    EXPECT_FALSE(anim.isPlaying());
    EXPECT_NEAR(o.transform().localScale().x, 1.f, 1e-6f) << "held at the last key";
    EXPECT_NEAR(o.transform().localPosition().y, 10.f, 1e-6f);
    EXPECT_EQ(listener.events, std::vector<std::string>{"Done"});

    anim.Play();
    ctx.Step();
    EXPECT_TRUE(anim.isPlaying()) << "plays again from the start";
    // One frame into the new play y is about 0.33; the pose held from the first play would give
    // 10.
    EXPECT_LT(o.transform().localPosition().y, 1.f);
    anim.Stop();
    // Stop came before 0.5 s of the second play, so "Done" must not arrive again.
    ctx.StepSeconds(1.0);
    EXPECT_EQ(listener.events.size(), 1u);
}

TEST(Vector3Curve, InterpolatesAndHoldsOutside) {
    Vector3Curve c;
    c.AddKey(1.f, Vector3(1.f));
    // Added after a later key, so the curve has to order its keys by time; halfway between 0 and
    // the replaced 3 is 1.5.
    c.AddKey(0.f, Vector3(0.f));
    c.AddKey(1.f, Vector3(3.f));  // replaces the key at 1
    EXPECT_EQ(c.keys().size(), 2u);
    EXPECT_EQ(c.Evaluate(-1.f), Vector3(0.f));
    EXPECT_EQ(c.Evaluate(0.5f), Vector3(1.5f));
    EXPECT_EQ(c.Evaluate(7.f), Vector3(3.f));
    EXPECT_DEATH(Vector3Curve().Evaluate(0.f), "Vector3Curve::Evaluate on a curve without keys");
    EXPECT_DEATH(AnimationClip("c", 1.f).AddEvent(1.5f, "late"),
                 "AnimationClip 'c': event 'late' at 1.5.* s lies outside");
}

}  // namespace
}  // namespace platform
