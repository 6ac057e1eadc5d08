#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/publisher_sdk/facade/FacadeTest.h"

namespace zrg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The road of one request: the facade, the SDK implementation, the native interface, the Java
// SDK, its rewarded listener on its own thread, the dispatcher, and the callback on the main
// thread in the next frame.
class RewardedRoadTest : public testing_support::FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        StartSdk();
    }
    void ShowBoxVideo() {
        sdk.ShowRewardAd(
            ZRGRVPositionName::RV_GetBox, [this](bool granted) { Note(granted ? "granted" : "not granted"); },
            [this] { Note("cannot show"); }, true);
    }
};

TEST_F(RewardedRoadTest, AWatchedVideoGrantsTheRewardOnTheMainThread) {
    ShowBoxVideo();
    EXPECT_THAT(standin.Calls(),
                ElementsAre("setShowSdkToastState(true)", "showRewardAd(\"RV_GetBox\", -1)"));
    standin.AwaitAnswers();
    EXPECT_THAT(Notes(), IsEmpty());  // the answer waits for the frame
    ctx.Step();
    EXPECT_THAT(Notes(), ElementsAre("granted on main"));
    EXPECT_FALSE(ZRGSDKCallback::rewardCallback.IsSet());
    EXPECT_TRUE(ZRGSDKCallback::showFailedCallback.IsSet());
}

TEST_F(RewardedRoadTest, AVideoNotWatchedToTheEndGrantsNothing) {
    standin.Call("setRewardOutcome", {"NOT_GRANTED"});
    ShowBoxVideo();
    Deliver();
    EXPECT_THAT(Notes(), ElementsAre("not granted on main"));
}

TEST_F(RewardedRoadTest, AVideoThatCannotShowRunsTheShowFailedCallback) {
    standin.Call("setRewardOutcome", {"CANNOT_SHOW"});
    ShowBoxVideo();
    Deliver();
    EXPECT_THAT(Notes(), ElementsAre("cannot show on main"));
    // The reward slot stays set until the next request overwrites it.
    EXPECT_TRUE(ZRGSDKCallback::rewardCallback.IsSet());
    EXPECT_FALSE(ZRGSDKCallback::showFailedCallback.IsSet());
}

TEST_F(RewardedRoadTest, TheToastSwitchIsSetOnEveryRequest) {
    sdk.ShowRewardAd(ZRGRVPositionName::RV_RelifeMonster, nullptr, nullptr, false);
    EXPECT_THAT(standin.Calls(),
                ElementsAre("setShowSdkToastState(false)", "showRewardAd(\"RV_RelifeMonster\", -1)"));
    Deliver();
}

TEST_F(RewardedRoadTest, ARewardCallbackMayAskForTheNextVideo) {
    sdk.ShowRewardAd(
        ZRGRVPositionName::RV_GetBox,
        [this](bool) {
            Note("first");
            sdk.ShowRewardAd(
                ZRGRVPositionName::RV_Get_Revive, [this](bool) { Note("second"); },
                [this] { Note("second failed"); }, true);
        },
        nullptr, true);
    Deliver();
    Deliver();
    EXPECT_THAT(Notes(), ElementsAre("first on main", "second on main"));
}

}  // namespace
}  // namespace zrg
