/*
 * Checks the bridge that works with no SDK behind it. Init runs its callback at once, queries give
 * fixed or fallback answers, and registrations and requests have no effect and log nothing. The
 * callback slots these tests inspect are static, so they are shared with whatever else runs in the
 * process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "platform/log/CaptureSink.h"
#include "publisher_sdk/native/AndroidRewardADZRGAdCallback.h"
#include "publisher_sdk/native/ZRGNativeInterfaceDefault.h"
#include "tests/publisher_sdk/native/StandinControl.h"

namespace zrg {
namespace {

using ::testing::IsEmpty;

class ZRGNativeInterfaceDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::StandinControl::ClearRegistry(); }
    ZRGNativeInterfaceDefault native;
    platform::CaptureSink sink;
};

TEST_F(ZRGNativeInterfaceDefaultTest, InitRunsItsCallbackAtOnceEveryTime) {
    int runs = 0;
    native.Init([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    native.Init([&] { ++runs; });
    EXPECT_EQ(runs, 2);
    // A null callback must be accepted without being called, and must leave nothing in the slot.
    native.Init(nullptr);
    EXPECT_FALSE(ZRGSDKCallback::initCallback.IsSet());
}

TEST_F(ZRGNativeInterfaceDefaultTest, QueriesAnswerWithoutADevice) {
    // The bool query ignores its default and answers false, while the int and text queries hand
    // theirs back.
    EXPECT_FALSE(native.GetConfigBool("UserGroup", true));
    EXPECT_EQ(native.GetConfigInt("UserGroup", 7), 7);
    EXPECT_EQ(native.GetConfigString("UserGroup", "fallback"), "fallback");
    EXPECT_FALSE(native.GetConfigString("UserGroup", std::nullopt).has_value());
    // The channel is an empty text here, not a missing value.
    EXPECT_EQ(native.GetChannel(), "");
    for (bool ready : {native.isVideoAdReady(), native.isInterstitialAdReady(), native.showPictureCross(),
                       native.IsReadyNativeAd(), native.showMoreGameIcon(), native.isRewardAdReady(),
                       native.IsDebugMode(), native.isBannerAdReady()})
        EXPECT_FALSE(ready);
}

TEST_F(ZRGNativeInterfaceDefaultTest, RegistrationsAndRequestsAreNeverAnswered) {
    int runs = 0;
    native.SetGameFocusListener([&](bool) { ++runs; });
    native.SetRewardClickListener([&] { ++runs; });
    EXPECT_FALSE(ZRGSDKCallback::gameFocusAction.IsSet());
    EXPECT_FALSE(ZRGSDKCallback::rewardClickAction.IsSet());

    // Stored directly in the slot, so that there is a callback the request could answer. It must
    // be neither run nor removed by showRewardAd.
    ZRGSDKCallback::rewardCallback.Store([&](bool) { ++runs; });
    native.SetRewardAdCallback(std::make_shared<AndroidRewardADZRGAdCallback>());
    native.showRewardAd("RV_GetBox", -1);
    native.shake(1, 1.f);
    native.LevelEnd("3", StageResult::StageSucc);
    EXPECT_TRUE(ZRGSDKCallback::rewardCallback.IsSet());
    EXPECT_EQ(runs, 0);
    EXPECT_THAT(sink.Entries(), IsEmpty());
}

}  // namespace
}  // namespace zrg
