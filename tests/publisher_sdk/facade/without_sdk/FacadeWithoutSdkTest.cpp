#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/SceneTestContext.h"
#include "platform/log/CaptureSink.h"
#include "publisher_sdk/facade/ZRGAndroidCNHide.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"
#include "tests/publisher_sdk/facade/PreferenceFolder.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::ElementsAre;

// No JVM runs in this program, so the native interface cannot be created, as when the SDK's
// library is missing from a build: the game must start and play all the same.
class FacadeWithoutSdkTest : public ::testing::Test {
protected:
    platform::SceneTestContext ctx;
    platform::CaptureSink sink;
    ZRGSDKManager& sdk = ZRGSDKManager::Instance();
};

TEST_F(FacadeWithoutSdkTest, StartUpLogsOneErrorRunsTheCallbackAndTriesAgainNextTime) {
    int started = 0;
    EXPECT_NO_THROW(sdk.InitSDK([&] { ++started; }));
    EXPECT_EQ(sink.Count(LogLevel::Error), 1);
    EXPECT_EQ(sink.Count(LogLevel::Error, "The publisher SDK cannot start"), 1);
    EXPECT_EQ(started, 0);
    ctx.Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ZRGSDKManager::Preferences().GetInt(ZRGSDKManager::kLoginCountKey), 0);

    sdk.InitSDK([&] { ++started; });  // not started, so tried again
    ctx.Step();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(sink.Count(LogLevel::Error, "The publisher SDK cannot start"), 2);
}

TEST_F(FacadeWithoutSdkTest, TheGamesRequestsAreAnsweredWithoutTheSdk) {
    bool answered = false;
    sdk.SetGameFocusListener([&](bool) { answered = true; });
    sdk.ShowRewardAd(
        ZRGRVPositionName::RV_GetBox, [&](bool) { answered = true; }, [&] { answered = true; }, true);
    sdk.ShowInterstitialAd(
        ZRGIVAdPositionName::IV_Success, [&] { answered = true; }, IVADType::IV1);
    sdk.LevelStart(1);
    EXPECT_TRUE(sdk.LevelEnd(1, StageResult::StageSucc));
    sdk.Shake(1, 1.f);
    sdk.OpenPolicyPop();
    EXPECT_FALSE(sdk.IsReadyNativeAd());
    EXPECT_EQ(sdk.GetChannel(), AppChannel::None);
    EXPECT_EQ(sdk.GetConfigInt(ZRGParamKey::UserGroup), 0);
    ctx.Step(3);
    EXPECT_FALSE(answered);
    EXPECT_GT(sink.Count(LogLevel::Error, "The publisher SDK is not available"), 0);
}

TEST_F(FacadeWithoutSdkTest, ChannelGatedObjectsStayHidden) {
    platform::GameObject& button = platform::GameObject::Create("policy button");
    button.AddComponent<ZRGAndroidCNHide>();
    EXPECT_FALSE(button.activeSelf());
}

}  // namespace
}  // namespace zrg
