#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST_F(FacadeWithoutSdkTest, StartUpSaysOnceThatTheServicesAreMissingRunsTheCallbackAndTriesAgainNextTime) {
    int started = 0;
    EXPECT_NO_THROW(sdk.InitSDK([&] { ++started; }));
    EXPECT_EQ(sink.Count(LogLevel::Error), 1);
    EXPECT_EQ(sink.Count(LogLevel::Error, "The publisher's services are missing"), 1);
    EXPECT_EQ(started, 0);
    ctx.Step();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ZRGSDKManager::Preferences().GetInt(ZRGSDKManager::kLoginCountKey), 0);

    sdk.InitSDK([&] { ++started; });  // not started, so tried again, without a second line
    ctx.Step();
    EXPECT_EQ(started, 2);
    EXPECT_EQ(sink.Count(LogLevel::Error), 1);
}

// A level's calls: answered at once as on a system without the SDK, with no new attempt and no
// new line, and the advert requests told that nothing can show, on the next frame.
TEST_F(FacadeWithoutSdkTest, TheGamesRequestsAreAnsweredWithoutTheSdk) {
    std::vector<std::string> answers;
    sdk.SetGameFocusListener([&](bool) { answers.push_back("focus"); });
    sdk.ShowRewardAd(
        ZRGRVPositionName::RV_GetBox, [&](bool) { answers.push_back("reward"); },
        [&] { answers.push_back("reward cannot show"); }, true);
    sdk.ShowInterstitialAd(
        ZRGIVAdPositionName::IV_Success, [&] { answers.push_back("interstitial done"); }, IVADType::IV1);
    sdk.LevelStart(1);
    EXPECT_TRUE(sdk.LevelEnd(1, StageResult::StageSucc));
    sdk.Shake(1, 1.f);
    sdk.OpenPolicyPop();
    EXPECT_FALSE(sdk.IsReadyNativeAd());
    EXPECT_FALSE(sdk.IsReadyRewardAd());
    EXPECT_EQ(sdk.GetChannel(), AppChannel::None);
    EXPECT_EQ(sdk.GetConfigInt(ZRGParamKey::UserGroup), 0);
    EXPECT_TRUE(answers.empty());
    ctx.Step();
    EXPECT_THAT(answers, ElementsAre("reward cannot show", "interstitial done"));
    ctx.Step(3);
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(sink.Count(LogLevel::Error), 1);
    EXPECT_EQ(sink.Count(LogLevel::Error, "The publisher's services are missing"), 1);
}

TEST_F(FacadeWithoutSdkTest, ChannelGatedObjectsStayHidden) {
    platform::GameObject& button = platform::GameObject::Create("policy button");
    button.AddComponent<ZRGAndroidCNHide>();
    EXPECT_FALSE(button.activeSelf());
}

}  // namespace
}  // namespace zrg
