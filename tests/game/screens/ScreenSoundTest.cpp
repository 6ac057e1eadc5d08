/*
 * Checks which clips and vibrations closing a screen and showing a toast set off, and when the
 * objects then disappear. Each test begins with StartQuietly, so the logs hold only what the test
 * itself caused.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/screens/ToastUI.h"
#include "tests/game/screens/ScreensSceneTest.h"

namespace game::testing_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The sounds of the screen base and the toast in the game scene, with the vibration the
// click sounds bring.
using ScreenSound = ScreensSceneTest;

TEST_F(ScreenSound, CloseSoundsAndVibratesThenTheSettingsHide) {
    StartQuietly();
    screens().settingUI->ShowUI();
    ctx.StepSeconds(0.5);
    Tap(Part(screens().settingUI, "Close"));
    EXPECT_THAT(TakeOneShots(), ElementsAre("close"));
    EXPECT_THAT(CallsOf("shake"), ElementsAre("shake(40L)"));
    // The sound comes with the tap, but the screen stays active until its closing animation is
    // over, 0.2 seconds later at most.
    EXPECT_TRUE(screens().settingUI->gameObject().activeSelf());
    ctx.StepSeconds(0.2);
    EXPECT_FALSE(screens().settingUI->gameObject().activeSelf());
    EXPECT_TRUE(screens().mainPageUI->gameObject().activeSelf());
}

TEST_F(ScreenSound, CloseWithSoundOffIsSilentAndStillAnimatesAndHides) {
    StartQuietly();
    set().userData->setData.soundOn = false;
    screens().settingUI->ShowUI();
    ctx.StepSeconds(0.5);
    screens().settingUI->CloseMe();
    ctx.Step(6);
    EXPECT_LT(screens().settingUI->allUI->localScale().x, 1.f);
    ctx.StepSeconds(0.2);
    EXPECT_FALSE(screens().settingUI->gameObject().activeSelf());
    EXPECT_THAT(TakeOneShots(), IsEmpty());
    // Switching sound off silences the vibration of the close as well.
    EXPECT_THAT(CallsOf("shake"), IsEmpty());
}

TEST_F(ScreenSound, HidingAHiddenScreenPlaysNothing) {
    StartQuietly();
    manager().HideAllUI();
    // The second call meets screens that are already hidden and must not play a close sound for
    // them.
    manager().HideAllUI();
    ctx.Step();
    EXPECT_FALSE(screens().mainPageUI->gameObject().activeSelf());
    EXPECT_THAT(TakeOneShots(), IsEmpty());
}

TEST_F(ScreenSound, AToastSoundsShowsItsTextOverThePlayAndGoesAfterThreeSeconds) {
    StartQuietly();
    platform::Transform& top = *manager().TopUINode;
    const int before = top.childCount();  // the monsters' hit-point bars
    manager().ShowToast("saved");
    ASSERT_EQ(top.childCount(), before + 1);
    // A new toast is appended, so its index equals the earlier child count.
    const platform::Ref<ToastUI> toast = top.GetChild(before).gameObject().GetComponent<ToastUI>();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->msg->text, "saved");
    EXPECT_THAT(TakeOneShots(), ElementsAre("toast"));
    EXPECT_THAT(CallsOf("shake"), IsEmpty());  // only clicks vibrate
    // The two waits bracket the three seconds: still there at 2.9, gone at 3.1.
    ctx.StepSeconds(2.9);
    EXPECT_TRUE(toast);
    ctx.StepSeconds(0.2);
    EXPECT_FALSE(toast);
}

}  // namespace
}  // namespace game::testing_support
