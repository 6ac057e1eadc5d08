#include <gtest/gtest.h>

#include "game/screens/GameUI.h"
#include "game/screens/ToastUI.h"
#include "game/world/AudioManager.h"
#include "game/world/Box.h"
#include "game/world/Player.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"
#include "tests/game/content/GameSceneTest.h"

namespace game::testing_support {
namespace {

using Kind = platform::RecordingAudioBackend::Kind;

class Managers : public GameSceneTest {
protected:
    void SetUp() override {
        // The order matters: a call from start-up that arrived after the clearing would be counted
        // as the test's own.
        StartGame();
        standin.AwaitAnswers();
        standin.ClearCalls();
        audio->Clear();
    }
    // Clip names in playing order since the audio record was last cleared; other kinds of entry,
    // repeats of a clip included only as one-shots, are filtered out.
    std::vector<std::string> OneShots() const {
        std::vector<std::string> clips;
        for (const auto& entry : audio->entries())
            if (entry.kind == Kind::OneShot) clips.push_back(entry.clip);
        return clips;
    }
    /// What the SDK receives for a vibration of this type and intensity.
    std::string ShakeCall(std::int32_t type, float intensity) {
        // The call list is emptied before and after the probe, so calls recorded earlier are lost:
        // take the expected text before the action under test, not after it.
        standin.AwaitAnswers();
        standin.ClearCalls();
        zrg::ZRGSDKManager::Instance().Shake(type, intensity);
        standin.AwaitAnswers();
        const std::vector<std::string> calls = CallsOf("shake");
        standin.ClearCalls();
        return calls.empty() ? std::string() : calls.front();
    }
    // Only direct children of the top node count, in child order, so index 0 is the toast shown
    // earliest. Other objects under that node are skipped.
    static std::vector<ToastUI*> Toasts() {
        std::vector<ToastUI*> toasts;
        platform::Transform& top = *manager().TopUINode;
        for (int i = 0; i < top.childCount(); ++i)
            if (auto* toast = top.GetChild(i).gameObject().GetComponent<ToastUI>()) toasts.push_back(toast);
        return toasts;
    }
};

TEST_F(Managers, PlayAudioFollowsTheSoundSwitchAndButtonClipsVibrateOnlyWithBoth) {
    struct Case {
        bool soundOn, vibrationOn;
        Matter::Clip Matter::*clip;
        bool plays, vibrates;
    };
    // Vibration needs both switches and a button clip: the toast clip plays without it, and a
    // button clip with sound off gives neither sound nor vibration.
    const Case cases[] = {
        {true, true, &Matter::BtnAudio, true, true},
        {true, true, &Matter::CloseBtnAudio, true, true},
        {true, true, &Matter::ToastAudio, true, false},
        {true, false, &Matter::BtnAudio, true, false},
        {false, true, &Matter::BtnAudio, false, false},
        {false, true, &Matter::CloseBtnAudio, false, false},
        {false, false, &Matter::MonsterDieAudio, false, false},
    };
    const std::string click = ShakeCall(1, 1.0f);
    for (const Case& c : cases) {
        set().userData->setData = {c.soundOn, c.vibrationOn};
        const Matter::Clip& clip = (*set().matter).*c.clip;
        audio->Clear();
        set().audioManager->PlayAudio(clip);
        ctx.Step();
        standin.AwaitAnswers();
        const std::string what = clip->name() + (c.soundOn ? " sound on" : " sound off") +
                                 (c.vibrationOn ? ", vibration on" : ", vibration off");
        EXPECT_EQ(OneShots(), c.plays ? std::vector<std::string>{clip->name()} : std::vector<std::string>{})
            << what;
        EXPECT_EQ(CallsOf("shake"), c.vibrates ? std::vector<std::string>{click} : std::vector<std::string>{})
            << what;
        // Without this, the next case would also find this case's vibration.
        standin.ClearCalls();
    }
}

// The expected list is built first because each probe clears the recorded calls. Four shakes
// follow, but the last comes after the switch is turned off, so three remain.
TEST_F(Managers, VibrationKindsReachTheSdkOnlyWhileVibrationIsOn) {
    const std::vector<std::string> expected = {ShakeCall(1, 1.0f), ShakeCall(0, 0.2f), ShakeCall(1, 0.5f)};
    set().Shake(AllShake::btn);
    set().Shake(AllShake::lit);
    set().Shake(AllShake::tips);
    set().userData->setData.vibrationOn = false;
    set().Shake(AllShake::btn);
    standin.AwaitAnswers();
    EXPECT_EQ(CallsOf("shake"), expected);
}

TEST_F(Managers, ToastsLiveThreeSecondsEachFromTheirOwnShowing) {
    manager().ShowToast("first");
    ctx.StepSeconds(1.0);
    manager().ShowToast("second");
    ASSERT_EQ(Toasts().size(), 2u);
    EXPECT_EQ(Toasts()[0]->msg->text, "first");
    EXPECT_EQ(OneShots(),
              (std::vector<std::string>{set().matter->ToastAudio->name(), set().matter->ToastAudio->name()}));
    // Ages in seconds: here the first toast is about 2.95 and the second 1.95, so both stay. After
    // 0.1 more the first is past 3 and gone, while the second lasts until the final step takes it
    // to about 3.05.
    ctx.StepSeconds(1.95);
    EXPECT_EQ(Toasts().size(), 2u);
    ctx.StepSeconds(0.1);
    ASSERT_EQ(Toasts().size(), 1u);
    EXPECT_EQ(Toasts()[0]->msg->text, "second");
    ctx.StepSeconds(1.0);
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(Managers, NoVideoReadyShowsTheTermInTheCurrentLanguageAndKeepsTheAction) {
    set().localization.SetCurrentLanguage(platform::Language::English);
    EXPECT_EQ(set().GetLan(), Lan::EN);
    standin.Call("setRewardOutcome", {std::string("CANNOT_SHOW")});
    int first = 0, second = 0;
    set().PlayVideoAD(zrg::ZRGRVPositionName::RV_GetBox, [&] { ++first; });
    set().PlayVideoAD(zrg::ZRGRVPositionName::RV_RelifeMonster, [&] { ++second; });
    // The refusal is handed over on the main thread, so a frame must run after the answer before
    // the toast can exist.
    Deliver();
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts()[0]->msg->text, *set().localization.Translate(texts::videoNotReadyTerm));
    set().OnVideoReward(false);
    set().OnVideoReward(true);
    // The second request replaced the first one's action, and the refusal did not drop it: the two
    // reports together run it exactly once.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    set().localization.SetCurrentLanguage(platform::Language::Chinese);
    EXPECT_EQ(set().GetLan(), Lan::CN);
}

TEST_F(Managers, StartingALevelHoldsSlotZerosBoxShowsTheDisplayAndReportsTheLevel) {
    set().userData->levelIndex = 4;
    set().userData->boxSlots[0].boxMonsterId = "puff";
    manager().StartGame();
    ctx.Step();
    standin.AwaitAnswers();
    EXPECT_TRUE(set().isGameRunning);
    ASSERT_TRUE(manager().player->usingBox);
    EXPECT_EQ(manager().player->usingBox->monsterID, "puff");
    EXPECT_TRUE(screens().gameUI->gameObject().activeSelf());
    EXPECT_FALSE(screens().mainPageUI->gameObject().activeSelf());
    // The stored index counts from zero and the reported level from one, so index 4 is sent as 5.
    EXPECT_EQ(CallsOf("levelStart"), std::vector<std::string>{"levelStart(\"5\")"});
}

TEST_F(Managers, MusicFollowsTheSoundSwitchAndTheFocus) {
    set().userData->setData.soundOn = false;
    manager().SetBGMState();
    EXPECT_FALSE(manager().BGM->isPlaying());
    set().userData->setData.soundOn = true;
    manager().SetBGMState();
    EXPECT_TRUE(manager().BGM->isPlaying());
    set().OnGameFocusChanged(false);
    // Losing focus is checked through the volume, whereas the sound switch above starts and stops
    // playback.
    EXPECT_EQ(manager().BGM->volume, 0.f);
    set().OnGameFocusChanged(true);
    EXPECT_EQ(manager().BGM->volume, 1.f);
}

TEST_F(Managers, ASecondLoopedCameraShakeReplacesTheFirstAndTheShakesSettleBack) {
    platform::Transform& camera = *manager().mainCam;
    manager().CameraShake(true);
    ctx.Step(3);
    manager().CameraShake(true);
    // Kill returns how many tweens it ended on the camera. Two would mean the second call had
    // stacked a shake on the first. It also leaves the camera without a shake, hence the new start
    // below.
    EXPECT_EQ(platform::tween::Kill(camera), 1) << "one looped shake runs";
    manager().CameraShake(true);
    ctx.Step(10);
    manager().CameraShake(false);
    ctx.StepSeconds(0.2);
    // The looped shake is checked by the camera's angles and the one below by its position; both
    // must return to zero, or the view would stay off after a shake.
    EXPECT_LT(glm::length(camera.localEulerAngles() - platform::Vector3(0.f)), 1e-3f);
    manager().CameraShake(1.f, 0.3f);
    ctx.StepSeconds(0.5);
    EXPECT_LT(glm::length(camera.localPosition()), 1e-4f);
}

TEST_F(Managers, FlyingCopiesAreCappedAtThirtyAndTheLastOneRunsTheAction) {
    const platform::Transform& cash = set().matter->FlyCash->transform();
    int calls = 0;
    // The top node may already hold other children, so copies are counted as the difference from
    // this number.
    const int before = manager().TopUINode->childCount();
    manager().FlyObj(cash, 50, {100, 100, 0}, {500, 1500, 0}, [&] { ++calls; });
    ctx.Step(40);
    // Of the 50 asked for, 30 exist at once by this frame, none having been removed yet. The
    // action runs once for the whole flight, not once per copy.
    EXPECT_EQ(manager().TopUINode->childCount() - before, 30);
    ctx.StepSeconds(1.6);
    EXPECT_EQ(manager().TopUINode->childCount(), before);
    EXPECT_EQ(calls, 1);
    // A count of zero makes no copy, so there is no last one to run the action: the counter stays
    // at 1.
    manager().FlyObj(cash, 0, {100, 100, 0}, {500, 1500, 0}, [&] { ++calls; });
    ctx.StepSeconds(2.0);
    EXPECT_EQ(manager().TopUINode->childCount(), before);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game::testing_support
