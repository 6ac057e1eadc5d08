/*
 * Records the calls that facade operations make on the SDK and compares them, arguments included,
 * as text. The fixture supplies `sdk`, the facade under test, and `standin`, which logs calls and
 * can be told to raise SDK events. Callbacks reach the game once Deliver() is called, and Note()
 * adds the thread they ran on. ElementsAre checks order and completeness, so an extra or missing
 * call also fails.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"
#include "tests/publisher_sdk/facade/FacadeTest.h"
#include "tests/publisher_sdk/native/AdvertRect.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// What reaches the SDK for each facade operation the game uses.
class FacadeOperationsTest : public testing_support::FacadeTest {};

TEST_F(FacadeOperationsTest, StartUpRegistersTheListenersStartsTheSdkAndReadsTheChannel) {
    sdk.InitSDK([this] { Note("started"); });
    // The four callback registrations come before init, so the listeners are in place when the SDK
    // starts. One read of the channel shows up as two getChannel calls.
    EXPECT_THAT(
        standin.Calls(),
        ElementsAre("setWrapperVersions(\"boxfight\", \"1.0.0\")",
                    "setBannerAdCallback(<ZanroAdvertListener>)",
                    "setInterstitalAdCallback(<ZanroAdvertListener>)",
                    "setRewardAdCallback(<ZanroRewardAdvertListener>)", "setSdkCallback(<ZanroCallListener>)",
                    "init(<ZanroInitFocusListener>)", "getChannel()", "getChannel()"));
    // The start callback is noted after this step, and the suffix shows that it ran on the main
    // thread.
    Deliver();
    EXPECT_THAT(Notes(), ElementsAre("started on main"));
}

TEST_F(FacadeOperationsTest, FocusChangesReachTheGameOnTheMainThread) {
    StartSdk();
    sdk.SetGameFocusListener([this](bool focus) { Note(focus ? "focus" : "no focus"); });
    // Each change is delivered before the next is raised, so the two notes keep their order and
    // their own flag.
    standin.Call("loseFocus", {false});
    Deliver();
    standin.Call("returnFocus", {true});
    Deliver();
    EXPECT_THAT(Notes(), ElementsAre("no focus on main", "focus on main"));
}

TEST_F(FacadeOperationsTest, LevelsCrossAsDecimalTextAndResultsAsIntegers) {
    // An integer level becomes decimal text, sign included, while a level given as text goes
    // through unchanged. The result crosses as its number: StageSucc is 0 and StageRetry is 2.
    sdk.LevelStart(12);
    sdk.LevelStart(-3);
    EXPECT_TRUE(sdk.LevelEnd(3, StageResult::StageSucc));
    EXPECT_TRUE(sdk.LevelEnd("7", StageResult::StageRetry));
    EXPECT_THAT(standin.Calls(), ElementsAre("levelStart(\"12\")", "levelStart(\"-3\")", "levelEnd(\"3\", 0)",
                                             "levelEnd(\"7\", 2)"));
}

TEST_F(FacadeOperationsTest, AdvertsVibrationAndThePolicyPopup) {
    StartSdk();
    // Stores a callback first, so that the check after the call shows the null argument replacing
    // it and not just a slot that was empty all along.
    ZRGSDKCallback::interstitialCallback.Store([] {});
    sdk.ShowInterstitialAd(ZRGIVAdPositionName::IV_Fail, nullptr, IVADType::IV1);
    EXPECT_FALSE(ZRGSDKCallback::interstitialCallback.IsSet());  // the game passes no callback
    // The second argument does not simply scale the duration: with 1 as the first argument, going
    // from 1 to 0.5 lowers 40 to 30, not to 20.
    sdk.Shake(1, 1.f);
    sdk.Shake(0, 0.2f);
    sdk.Shake(1, 0.5f);
    sdk.OpenPolicyPop();
    standin.Call("setReady", {"isNativeReady", false});
    EXPECT_FALSE(sdk.IsReadyNativeAd());
    // Goes through although the ready check just answered false, so the facade leaves that
    // decision to its caller. The rectangle arrives as four separate floats after the name.
    sdk.ShowNative(testing_support::AdvertRect(), nullptr, "Native_Stage_Success");
    sdk.RemoveNative();
    // The start-up calls are missing from the list because StartSdk leaves it empty. The advert
    // position crosses as its member name and the type as its number.
    EXPECT_THAT(
        standin.Calls(),
        ElementsAre("showInterstitialAd(\"IV_Fail\", 0)", "shake(40L)", "shake(2L)", "shake(30L)",
                    "showPrivacyPolicy()", "isNativeReady()",
                    "showNative(\"Native_Stage_Success\", 100.0f, 1020.0f, 400.0f, 300.0f)", "hideNative()"));
    Deliver();  // the interstitial's close finds no callback
}

TEST_F(FacadeOperationsTest, ConfigurationKeysCrossAsNamesWithTheLocalDefault) {
    platform::CaptureSink sink;
    // Before the start-up there is no local default: the empty text, read as 0.
    EXPECT_EQ(sdk.GetConfigStr(ZRGParamKey::UserGroup), "");
    EXPECT_EQ(sdk.GetConfigInt(ZRGParamKey::UserGroup), 0);
    EXPECT_THAT(standin.Calls(),
                ElementsAre("getConfigString(\"UserGroup\", \"\")", "getConfigInt(\"UserGroup\", 0)"));
    StartSdk();
    // Differs from the local default "0", so the values read next must come from the SDK and not
    // from the fallback.
    standin.Call("setConfigValue", {"UserGroup", "1"});
    EXPECT_EQ(sdk.GetConfigStr(ZRGParamKey::UserGroup), "1");
    EXPECT_EQ(sdk.GetConfigInt(ZRGParamKey::UserGroup), 1);
    EXPECT_FALSE(sdk.GetConfigBool(ZRGParamKey::UserGroup));  // the stand-in reads only true / false
    EXPECT_THAT(standin.Calls(),
                ElementsAre("getConfigString(\"UserGroup\", \"0\")", "getConfigInt(\"UserGroup\", 0)",
                            "getConfigBool(\"UserGroup\", false)"));
    // Each getter writes its default, whatever the log switch says.
    EXPECT_EQ(sink.Count(LogLevel::Info, "ZRGSDK config default for key UserGroup, default is: "), 5);
    EXPECT_EQ(sink.Count(LogLevel::Info, "ZRGSDK config default for key UserGroup, default is: 0"), 3);
}

TEST_F(FacadeOperationsTest, EventsAndTheirDebugLines) {
    platform::CaptureSink sink;
    // Three forms of the call are covered: a bare event, a key with a value, and a map. The empty
    // map still crosses as {} and its debug line gives the number of entries, not the contents.
    // None of them waits for the SDK to be started.
    sdk.LogEvent("tap");
    sdk.LogEvent("tap", "button", "start");
    sdk.LogEvent("level", ZRGTextMap{});
    EXPECT_THAT(standin.Calls(), ElementsAre("onEvent(\"tap\")", "onEvent(\"tap\", \"button\", \"start\")",
                                             "onEvent(\"level\", {})"));
    EXPECT_THAT(sink.Messages(LogLevel::Info),
                ElementsAre("ZRGSDK LogEvent, event is tap",
                            "ZRGSDK LogEvent, event is tap, key is: button, value is: start",
                            "ZRGSDK LogEvent, event is level, dictionary entries 0"));
}

TEST_F(FacadeOperationsTest, TheLogSwitchSilencesTheBridgeAtOnceAndReachesTheSdk) {
    platform::CaptureSink sink;
    sdk.LevelStart(1);
    // The switch affects log lines, not calls: levelStart("2") still reaches the SDK, but its line
    // is missing from the sink. The switch itself is passed on as well.
    sdk.SetLogEnable(false);
    sdk.LevelStart(2);
    sdk.GetChannel();  // the channel line is not gated
    EXPECT_THAT(sink.Messages(LogLevel::Info),
                ElementsAre("ZRGSDK LevelStart, level number is 1", "ZRGSDK channel read, got: GooglePlay"));
    EXPECT_THAT(standin.Calls(), ElementsAre("levelStart(\"1\")", "setLogEnable(false)", "levelStart(\"2\")",
                                             "getChannel()", "getChannel()"));
}

}  // namespace
}  // namespace zrg
