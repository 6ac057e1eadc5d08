/*
 * Plays the player's hand in the full game scene: turning the view, holding and releasing to
 * throw, and beaming monsters to capture them. Tests feed touches and drags straight to the
 * player, step time, then read the results from the camera, the animator, the capture bar, the
 * sound source and the saved record. A touch means different things depending on whether a box is
 * held, is flying or is absent, and on what the aim meets, so each test sets up that situation
 * before touching.
 */
#include "game/world/Player.h"

#include <gtest/gtest.h>

#include "game/screens/GameUI.h"
#include "game/screens/ScreenSet.h"
#include "game/world/UserData.h"
#include "game/world/aniState.h"
#include "platform/animation/Animation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/CaptureSink.h"
#include "platform/math/Quaternion.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/SaveDataStore.h"
#include "platform/ui/Image.h"
#include "tests/game/world/HandScene.h"

namespace game {
namespace {

using platform::Vector3;

class PlayerTest : public test::HandScene {
protected:
    PlayerTest() {
        // The part's own enemies stand still, so that they never walk into the aim.
        for (const platform::Ref<Monster>& enemy : map().allEnemyMonster) enemy->SetEnabled(false);
    }

    // The tests use 75 as the view at rest and 55 as the view zoomed in while the finger holds.
    float FieldOfView() { return camera().fieldOfView; }
    GameUI& display() { return *ScreenSet::Of(gm()).gameUI; }
    float CaptureBar() { return display().bar->fillAmount(); }
    platform::Animator& HandAnimator() { return *player().ani->anitor; }

    /// Hides the part's own enemies, so that the one under the aim is the last.
    void HideThePartsEnemies() {
        for (const platform::Ref<Monster>& ref : map().allEnemyMonster) ref->Die(true);
    }
};

TEST_F(PlayerTest, DragTurnsTheViewWithinSixtyDegrees) {
    struct Case {
        Vector3 start;
        platform::Vector2 drag;
        float pitch, yaw;
    };
    // A drag turns the view by a tenth of a degree per unit, with y reversed. In the first case
    // pitch 350 counts as -10, and -300 down adds 30, giving 20; yaw is 10 + 10 = 20. In the
    // fourth, -70 is cut to -60 on both axes.
    const Case cases[] = {
        {{350.f, 10.f, 0.f}, {100.f, -300.f}, 20.f, 20.f},
        {{0.f, 0.f, 0.f}, {0.f, -700.f}, 60.f, 0.f},  // finger down the screen: looks down, at most 60
        {{60.f, 0.f, 0.f}, {0.f, 100.f}, 50.f, 0.f},  // and back from there at once
        {{0.f, 0.f, 0.f}, {-700.f, 700.f}, -60.f, -60.f},
        {{300.f, 300.f, 0.f}, {100.f, -100.f}, -50.f, -50.f},
    };
    platform::Transform& view = *player().viewNode;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.start.x << "," << k.start.y << " + " << k.drag.x << "," << k.drag.y);
        view.SetLocalEulerAngles(k.start);
        player().DealDrag(k.drag);
        // Compares rotations by the angle between them, because one rotation can be read back as
        // different Euler angles, such as 350 and -10.
        EXPECT_LT(
            platform::rotation::Angle(view.localRotation(), platform::rotation::Euler(k.pitch, k.yaw, 0.f)),
            0.01f);
    }
    // Angles above 180 lose a full turn; 180 itself stays positive.
    for (const auto& [angle, normalised] : std::initializer_list<std::pair<float, float>>{
             {0.f, 0.f}, {180.f, 180.f}, {181.f, -179.f}, {350.f, -10.f}, {360.f, 0.f}})
        EXPECT_FLOAT_EQ(Player::CheckAngle(angle), normalised) << angle;
}

TEST_F(PlayerTest, HoldAndReleaseThrowsThroughTheHandAnimation) {
    Box& box = HoldFilled();
    ctx_.Step();
    player().DealTouch(true);
    ctx_.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(FieldOfView(), 55.f);
    EXPECT_FALSE(box.isThrowing);
    // Releasing starts the throw clip, and the box leaves the hand when the clip's event fires, so
    // time must pass before the checks.
    player().DealTouch(false);
    ctx_.StepSeconds(0.5);
    EXPECT_TRUE(box.isThrowing);  // the throw clip's event reached the relay
    EXPECT_FALSE(InHand(box));
    EXPECT_FLOAT_EQ(FieldOfView(), 75.f);
    EXPECT_FLOAT_EQ(HandAnimator().GetFloat(texts::holdParam), 0.f);
}

TEST_F(PlayerTest, TouchesWhileTheBoxFliesOnlyShakeIt) {
    Box& box = HoldFilled();
    ThrowIntoTheVoid();
    ctx_.Step();
    // Gravity is off for this throw, so a later rise in vertical speed could come only from
    // another impulse.
    const Vector3 velocity = box.rg->velocity();
    player().DealTouch(true);
    ctx_.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(FieldOfView(), 75.f);
    EXPECT_TRUE(Shakes(box));
    player().DealTouch(false);
    ctx_.StepSeconds(0.4);
    EXPECT_FALSE(Shakes(box));
    // Checks both the trigger and the state: a trigger already used up would be unset, but would
    // have moved the animator to "Throw".
    EXPECT_FALSE(HandAnimator().GetTrigger(platform::Animator::StringToHash(texts::throwTrigger)));
    EXPECT_FALSE(HandAnimator().IsInState("Throw"));
    EXPECT_LT(box.rg->velocity().y, velocity.y);  // no second impulse, only drag
    EXPECT_FLOAT_EQ(FieldOfView(), 75.f);
    EXPECT_FALSE(player().touchIsOn);
}

TEST_F(PlayerTest, TakingABoxWhileOneFliesReplacesTheFlyingOne) {
    const platform::Ref<Box> flying(&HoldFilled());
    ThrowIntoTheVoid();
    ctx_.StepSeconds(0.5);
    player().TakeBox("", 0);
    // The first box has now been gone for 4 s, while an unanswered throw returns after 3 s. A
    // second child under the hand's node would mean that the old box came back.
    ctx_.StepSeconds(3.5);  // past the thrown box's timeout
    EXPECT_FALSE(flying.get());
    ASSERT_EQ(player().boxNode->childCount(), 1);
    EXPECT_EQ(&player().boxNode->GetChild(0), &held().transform());
}

TEST_F(PlayerTest, WithNoBoxInTheHandATouchChangesNothing) {
    // Landing releases the monster and uses the box up, which is how the hand becomes empty here.
    HoldFilled().ThrowIt(player().viewNode->forward());
    ctx_.StepSeconds(2.0);
    ASSERT_FALSE(player().usingBox);  // landed
    player().DealTouch(true);
    ctx_.StepSeconds(0.4);
    EXPECT_FALSE(player().touchIsOn);
    EXPECT_FALSE(player().beamOn);
    EXPECT_FALSE(player().lineEff->isPlaying());
    EXPECT_FLOAT_EQ(FieldOfView(), 75.f);
}

TEST_F(PlayerTest, BeamingAPocketMonsterCapturesItIntoTheHeldSlot) {
    // Slot 1 and not the default slot 0, so the checks below show that the capture is written to
    // the slot of the held box.
    player().TakeBox("", 1);
    // Must come before the target is placed, or the target would be hidden with the others.
    HideThePartsEnemies();
    Monster& m = test::MonsterUnderAim(kPocketID, -1);
    const platform::Ref<Monster> target(&m);
    ctx_.Step();
    player().DealTouch(true);
    ctx_.StepSeconds(1.0);
    EXPECT_TRUE(player().beamOn);
    EXPECT_TRUE(player().lineEff->isPlaying());
    EXPECT_EQ(player().au->clip, player().lineShootOn);
    // A full charge takes 1.5 s, so after 1 s the bar stands near 0.67.
    EXPECT_NEAR(CaptureBar(), 1.f / 1.5f, 0.05f);
    EXPECT_FLOAT_EQ(FieldOfView(), 55.f);

    // Brings the beam to 1.6 s, just past the full charge.
    ctx_.StepSeconds(0.6);
    EXPECT_FALSE(player().beamOn);
    EXPECT_EQ(set().userData->boxSlots[1].boxMonsterId, kPocketID);
    EXPECT_EQ(held().monsterID, kPocketID);
    EXPECT_EQ(held().index, 1);
    EXPECT_TRUE(m.isDie);
    EXPECT_FALSE(m.gameObject().activeSelf());
    EXPECT_EQ(map().partIndex, 1);  // it was the last enemy: the next part begins
    EXPECT_FLOAT_EQ(CaptureBar(), 0.f);
    // Reads the record back from disk, which shows that the capture was saved and not merely
    // changed in memory.
    const platform::Result<nlohmann::json> saved =
        platform::SaveDataStore(folder_.Path()).Load(texts::saveKey, UserData::kTypeName);
    ASSERT_TRUE(saved) << saved.error().message;
    EXPECT_EQ((*saved)["boxSlots"][1]["boxMonsterId"], kPocketID);

    // The finger still down from the beam comes up: no throw, no zoom.
    Box& box = held();
    player().DealTouch(false);
    EXPECT_FALSE(player().ignoreNextRelease);
    ctx_.StepSeconds(0.6);
    EXPECT_FALSE(box.isThrowing);
    EXPECT_FLOAT_EQ(FieldOfView(), 75.f);
    // The next touch works as usual.
    player().DealTouch(true);
    ctx_.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(FieldOfView(), 55.f);
}

TEST_F(PlayerTest, BeamingAnEnemyKindIsRefused) {
    // Collects the log from here on, so that the refusal can be counted: once, not once per frame.
    platform::CaptureSink log;
    Monster& m = test::MonsterUnderAim(kEnemyKindID, -1);
    ctx_.Step();
    player().DealTouch(true);
    // Longer than the 1.5 s that a capture takes, so the charge has had time to complete.
    ctx_.StepSeconds(1.6);
    EXPECT_FALSE(player().beamOn);
    EXPECT_TRUE(display().errorAni->isPlaying());
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Cannot catch"), 1);
    EXPECT_TRUE(held().monsterID.empty());
    EXPECT_TRUE(set().userData->boxSlots[0].boxMonsterId.empty());
    EXPECT_FALSE(m.isDie);
    ctx_.StepSeconds(1.0);  // still aimed, finger still down: the beam stays off
    EXPECT_FLOAT_EQ(CaptureBar(), 0.f);
    EXPECT_FALSE(player().au->isPlaying());
    // A new touch starts the beam again, even with no release reported in between.
    player().DealTouch(true);
    EXPECT_TRUE(player().beamOn);
}

TEST_F(PlayerTest, TheBeamNeverChargesOnAPlayerMonsterOrOnTheGround) {
    for (const bool onMonster : {true, false}) {
        SCOPED_TRACE(onMonster);
        // Side 0 puts the monster among the player's own; -1 would make it an enemy that can be
        // charged on. The other pass applies the same 15 degree tilt with no monster placed.
        if (onMonster)
            test::MonsterUnderAim(kPocketID, 0);
        else
            player().DealDrag({0.f, -150.f});
        ctx_.Step();
        player().DealTouch(true);
        // Well beyond the 1.5 s charge time. The beam stays on with its idle clip, but the capture
        // time must not move from zero.
        ctx_.StepSeconds(2.0);
        EXPECT_TRUE(player().beamOn);
        EXPECT_FLOAT_EQ(player().captureTime, 0.f);
        EXPECT_FLOAT_EQ(CaptureBar(), 0.f);
        EXPECT_TRUE(player().au->isPlaying());
        EXPECT_EQ(player().au->clip, player().lineShooting);
        player().DealTouch(false);
        ctx_.Step();
        EXPECT_FALSE(player().au->isPlaying());
        // Levels the view again; otherwise the next pass would add its 15 degrees to this one's
        // and aim elsewhere.
        player().viewNode->SetLocalRotation(platform::rotation::identity);
    }
}

TEST_F(PlayerTest, WithSoundOffTheBeamPlaysSilently) {
    set().userData->setData.soundOn = false;
    player().DealTouch(true);
    ctx_.Step(2);
    // The sound source keeps running at volume 0, so switching the setting back on is heard in the
    // middle of the beam, without a new touch.
    EXPECT_TRUE(player().au->isPlaying());
    EXPECT_FLOAT_EQ(player().au->volume, 0.f);
    set().userData->setData.soundOn = true;
    ctx_.Step(2);
    EXPECT_FLOAT_EQ(player().au->volume, 1.f);
}

TEST_F(PlayerTest, AHitLosesTheLevel) {
    player().HitMe();
    EXPECT_FALSE(set().isGameRunning);
}

}  // namespace
}  // namespace game
