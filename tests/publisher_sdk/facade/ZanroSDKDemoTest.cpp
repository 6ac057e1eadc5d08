#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/CaptureSink.h"
#include "publisher_sdk/facade/ZanroSDKDemo.h"
#include "tests/publisher_sdk/facade/FacadeTest.h"
#include "tests/publisher_sdk/native/AdvertRect.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// The demo screen on its first frame, over the stand-in SDK; afterwards the bridge's own
// debug lines are off, so the log holds the demo's lines (which ignore that switch).
class ZanroSDKDemoTest : public testing_support::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        ctx.Step();  // Start: the SDK starts and the listeners are registered
        Deliver();
        // The flag is static and would outlast this test, so the destructor of FacadeTest sets it
        // back to true.
        StaticOtherConfig::IsLogEnable = false;
        // Both records are emptied after Deliver; a start answer arriving later would land in the
        // exact lists that the tests compare.
        standin.ClearCalls();
        sink.Clear();
    }
    std::vector<std::string> Lines() { return sink.Messages(LogLevel::Info); }

    ZanroSDKDemo& demo = platform::GameObject::Create("demo").AddComponent<ZanroSDKDemo>();
    platform::CaptureSink sink;
};

// A plain TEST, because the fixture throws away the very start-up calls and lines that are checked
// here.
TEST(ZanroSDKDemoStartTest, TheFirstFrameStartsTheSdkAndRegistersEveryListener) {
    testing_support::StandinControl standin;
    standin.Reset();
    platform::SceneTestContext ctx;
    platform::GameObject::Create("demo").AddComponent<ZanroSDKDemo>();
    platform::CaptureSink sink;
    ctx.Step();
    EXPECT_THAT(standin.Calls(), IsSupersetOf({"setUserSource(<ZanroUserSourceListener>)",
                                               "init(<ZanroInitFocusListener>)", "setLogEnable(true)",
                                               "setFunctionSwitchKeys(\"Function_vorn,Function_talp\", "
                                               "<ZanroFunctionKeysSwitchListener>)"}));
    standin.AwaitAnswers();
    ctx.Step();
    standin.Call("reportFunctionSwitch", {"Function_talp", false});
    standin.AwaitAnswers();
    const auto lines = sink.Messages(LogLevel::Info);
    EXPECT_THAT(lines, IsSupersetOf({"OnButton_UserSource: registering the source listener.",
                                     "OnButton_SetLogEnable: logging is on.", "SDK is in debug mode False",
                                     "initCallback: the SDK is up.",
                                     "OnFunsSwitchCallback: switch: Function_talp is on False"}));
    standin.Settle();
}

// ElementsAre allows no extra line: were both registrations still active, the focus and pause
// lines would come twice.
TEST_F(ZanroSDKDemoTest, ASecondFocusListenerReplacesTheFirst) {
    demo.OnButton_SetGameFocusListener();
    demo.OnButton_SetGameFocusListener();
    sink.Clear();
    standin.Call("loseFocus", {false});
    Deliver();
    EXPECT_THAT(Lines(), ElementsAre("FocusChangeCallback: focus lost, so the game is paused",
                                     "PauseGame: the demo game is paused"));
    sink.Clear();
    standin.Call("returnFocus", {true});
    Deliver();
    EXPECT_THAT(Lines(), ElementsAre("FocusChangeCallback: focus back, the game resumes now",
                                     "ResumeGame: the demo game continues"));
}

// A request ends in one of the two callbacks: GRANTED and NOT_GRANTED reach RewardResult with True
// and False, while CANNOT_SHOW reaches RvShowFailed. The exact list of two lines shows that the
// other callback stayed silent.
TEST_F(ZanroSDKDemoTest, TheRewardedVideoAnswerIsWrittenAsTheSdkReportsIt) {
    const struct {
        const char* outcome;
        const char* line;
    } cases[] = {{"GRANTED", "RewardResult: reward granted = True"},
                 {"NOT_GRANTED", "RewardResult: reward granted = False"},
                 {"CANNOT_SHOW", "RvShowFailed: the video did not show."}};
    for (const auto& c : cases) {
        standin.Call("setRewardOutcome", {c.outcome});
        sink.Clear();
        demo.OnButton_ShowRewardAd();
        Deliver();
        EXPECT_THAT(Lines(), ElementsAre("OnButton_ShowRewardAd: asking for a reward", c.line)) << c.outcome;
    }
    // The calls are not cleared between the rounds, so one match among the three requests is
    // enough.
    EXPECT_THAT(standin.Calls(), Contains("setShowSdkToastState(true)"));
}

// The two adverts are given opposite answers, so a button that asked about the wrong one would
// fail: with ready = true the video must say True and the interstitial False. No frame runs, as
// the answers come back within the call.
TEST_F(ZanroSDKDemoTest, ReadinessIsAskedAndItsAnswerWritten) {
    for (const bool ready : {true, false}) {
        standin.Call("setReady", {"isRewardAdReady", ready});
        standin.Call("setReady", {"isInterstitialAdReady", !ready});
        sink.Clear();
        demo.OnButton_IsReadyRV();
        demo.OnButton_IsReadyIV();
        const std::string rv = ready ? "True" : "False";
        const std::string iv = ready ? "False" : "True";
        EXPECT_THAT(
            Lines(),
            ElementsAre("OnButton_IsReadyRV: asking the SDK now.", "rewarded video is ready:   " + rv,
                        "OnButton_IsReadyIV: asking the SDK now.", "interstitial advert ready: " + iv));
    }
}

// Every button sends its own fixed level as text, with the result as a number. No level is carried
// over from LevelStart: it starts "1", yet the failed button ends "2" with result 1.
TEST_F(ZanroSDKDemoTest, LevelButtonsReportTheirLevelTextsAndResults) {
    demo.OnButton_LevelStart();
    demo.OnButton_LevelSucc();
    demo.OnButton_LevelFailed();
    demo.OnButton_LevelRetry();
    demo.OnButton_LevelBack();
    EXPECT_THAT(standin.Calls(), ElementsAre("levelStart(\"1\")", "levelEnd(\"1\", 0)", "levelEnd(\"2\", 1)",
                                             "levelEnd(\"3\", 2)", "levelEnd(\"100\", 3)"));
}

TEST_F(ZanroSDKDemoTest, EventsChannelAndTheListenersOfTheSdksOwnThreads) {
    demo.OnButton_LogEventClick();
    demo.OnButton_GetChannel();
    demo.OnButton_CommonCallback();
    demo.OnButton_UserSource();
    EXPECT_THAT(
        standin.Calls(),
        IsSupersetOf({"onEvent(\"demo_evt_1\")", "onEvent(\"demo_evt_2\", \"level\", \"level_1\")",
                      "onEvent(\"demo_evt_3\", \"item_id\", \"sword_001\", \"channel\", \"demo_shop\")",
                      "onEvent(\"demo_evt_4\", {\"demo_map\"=\"demo_map\"})"}));
    // The code 990002 must appear in the log by its name, FirebaseOnlineParamGet_Failed. Both
    // reports are followed by a wait without a frame, so these listeners have to write their lines
    // straight from the SDK's threads.
    standin.Call("reportCommon", {990002, "no values"});
    standin.Call("reportUserSource", {false, "campaign_x", "spring"});
    standin.AwaitAnswers();
    EXPECT_THAT(Lines(),
                IsSupersetOf({"channel = GooglePlay",
                              "CommonCallback: code is FirebaseOnlineParamGet_Failed, msg is no values",
                              "isOrganic False campaign_x", "user of a campaign"}));
}

TEST_F(ZanroSDKDemoTest, TheNativeAdvertIsShownOverTheNativeImage) {
    demo.OnShowNativeAd();  // no image yet: nothing reaches the SDK
    EXPECT_EQ(sink.Count(LogLevel::Warning, "no native image"), 1);
    platform::RectTransform& area = testing_support::AdvertRect();
    demo.nativeImage = &area.gameObject().AddComponent<platform::Image>();
    demo.OnShowNativeAd();
    // The one showNative call belongs to the second press, which also proves that the press
    // without an image sent nothing.
    EXPECT_THAT(standin.Calls(), ElementsAre("showNative(\"\", 100.0f, 1020.0f, 400.0f, 300.0f)"));
}

}  // namespace
}  // namespace zrg
