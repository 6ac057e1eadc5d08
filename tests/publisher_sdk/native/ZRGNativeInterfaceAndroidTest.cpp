#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneTestContext.h"
#include "platform/log/CaptureSink.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "publisher_sdk/native/AndroidBannerADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidFunctionSwitchCalllback.h"
#include "publisher_sdk/native/AndroidInterADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidRewardADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidZRGCommonCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllbackWithCampaignName.h"
#include "publisher_sdk/native/ZRGNativeInterfaceAndroid.h"
#include "tests/publisher_sdk/native/AdvertRect.h"
#include "tests/publisher_sdk/native/StandinControl.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Android = ZRGNativeInterfaceAndroid;

class ZRGNativeInterfaceAndroidTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters. Asking for the instance may itself reach the SDK the first time in a
        // process, so the calls are cleared after it; otherwise the first test to run would see
        // extra entries that later tests do not.
        standin.Reset();
        native = &ZRGNativeInterface::Instance();
        standin.ClearCalls();
    }
    // Members are destroyed in reverse order after TearDown, ctx before standin, so settling here
    // happens while the scene context still exists.
    void TearDown() override { standin.Settle(); }

    testing_support::StandinControl standin;
    platform::SceneTestContext ctx;
    ZRGNativeInterface* native = nullptr;
};

TEST_F(ZRGNativeInterfaceAndroidTest, InstanceIsTheOneAndroidBridge) {
    EXPECT_NE(dynamic_cast<Android*>(native), nullptr);
    EXPECT_EQ(&ZRGNativeInterface::Instance(), native);
    // SetUp has already fetched the bridge and cleared the record, so an empty list here means
    // that asking for the instance again made no SDK call.
    EXPECT_THAT(standin.Calls(), IsEmpty());  // the SDK object is looked up once per process
}

// Each operation is one call of the SDK method with the argument kinds and order it fixes
// (texts quoted, longs with L, floats with f, listeners by interface).
TEST_F(ZRGNativeInterfaceAndroidTest, EachOperationIsOneSdkCall) {
    using N = ZRGNativeInterface;
    // The default rectangle has its top-left corner at (100, 900) and measures 400 by 300. On a
    // screen 1920 pixels high its distance from the top is 1920 - 900 = 1020, the second number in
    // the showNative row.
    const platform::RectTransform& rect = testing_support::AdvertRect();
    // Each row pairs an operation with the full list of calls it may cause. An empty list is a
    // claim too: SetSegment, RegistAPNS and IsDebugMode must not reach the SDK. Most enum
    // arguments travel as plain numbers, such as 0 for IV1 and 7 for iv8, so reordering those
    // enumerators would change what the SDK receives; the function switch keys travel as names.
    const struct {
        std::function<void(N&)> operation;
        std::vector<std::string> calls;
    } cases[] = {
        {[](N& n) {
             // Both kinds of user source callback go to the same SDK method. The recorded
             // interface name is what tells this row from the later one without a campaign name.
             n.SetUserSourceCallback(std::make_shared<AndroidZRGUserSourceCalllbackWithCampaignName>());
         },
         {"setUserSource(<ZanroUserSourceCampaignListener>)"}},
        {[](N& n) {
             // With extra parameters the three-argument SDK method is used. The next row leaves
             // them out and must reach the two-argument one, not pass an empty map.
             n.showRewardAd("RV_GetBox", -1, {{"from", "bar"}});
         },
         {"showRewardAd(\"RV_GetBox\", -1, {\"from\"=\"bar\"})"}},
        {[](N& n) { n.showRewardAd("RV_GetBox", -1); }, {"showRewardAd(\"RV_GetBox\", -1)"}},
        {[](N& n) { n.GetConfigString("UserGroup", "0"); }, {"getConfigString(\"UserGroup\", \"0\")"}},
        {[](N& n) { n.GetConfigString("UserGroup", std::nullopt); },
         {"getConfigString(\"UserGroup\", null)"}},
        {[](N& n) { n.onEvent("e", "k1", "v1", "k2", "v2"); },
         {"onEvent(\"e\", \"k1\", \"v1\", \"k2\", \"v2\")"}},
        {[](N& n) { n.RemoveNativeAd(); }, {"hideNative()"}},
        {[](N& n) { n.OpenUserTermURL(); }, {"openUserTerms()"}},
        {[&](N& n) { n.ShowNativeAd(rect, nullptr, "Native_Stage_Fail"); },
         {"showNative(\"Native_Stage_Fail\", 100.0f, 1020.0f, 400.0f, 300.0f)"}},
        {[](N& n) { n.showVideoAd("RV_GetTips", 2); }, {"showVideoAd(\"RV_GetTips\", 2)"}},
        {[](N& n) { n.OpenMoreGame(); }, {"moreGames()"}},
        {[](N& n) { n.onEvent("e", "k", "v"); }, {"onEvent(\"e\", \"k\", \"v\")"}},
        {[](N& n) { n.isVideoAdReady(); }, {"isVideoAdReady()"}},
        {[](N& n) { n.SetLogEnable(false); }, {"setLogEnable(false)"}},
        {[](N& n) { n.showBannerAd(ZRGBannerAlign::BannerCenterTopAlign); }, {"showBannerAd(1)"}},
        {[](N& n) { n.showBannerAd(ZRGBannerAlign::BannerCenterBottomAlign); }, {"showBannerAd(2)"}},
        {[](N& n) {
             // The entries are written b first but recorded in key order, so the expected text
             // does not depend on how the caller lists them.
             n.onEvent("e", ZRGTextMap{{"b", "2"}, {"a", "1"}});
         },
         {"onEvent(\"e\", {\"a\"=\"1\", \"b\"=\"2\"})"}},
        {[](N& n) { n.onEvent("e", ZRGTextMap{}); }, {"onEvent(\"e\", {})"}},
        {[](N& n) { n.isInterstitialAdReady(); }, {"isInterstitialAdReady()"}},
        {[](N& n) { n.SetBannerAdCallback(std::make_shared<AndroidBannerADZRGAdCallback>()); },
         {"setBannerAdCallback(<ZanroAdvertListener>)"}},
        {[](N& n) { n.SetShowSDKToast(true); }, {"setShowSdkToastState(true)"}},
        {[](N& n) { n.SetSDKCommonCallback(std::make_shared<AndroidZRGCommonCalllback>()); },
         {"setSdkCallback(<ZanroCallListener>)"}},
        {[](N& n) { n.openUrlBrowser("https://example.org"); }, {"openUrlBrowser(\"https://example.org\")"}},
        {[](N& n) { n.SetRewardAdCallback(std::make_shared<AndroidRewardADZRGAdCallback>()); },
         {"setRewardAdCallback(<ZanroRewardAdvertListener>)"}},
        {[](N& n) { n.setInterstitalAdCallback(std::make_shared<AndroidInterADZRGAdCallback>()); },
         {"setInterstitalAdCallback(<ZanroAdvertListener>)"}},
        {[](N& n) { n.loadInterstitialAD(); }, {"loadInterstitialAd()"}},
        {[](N& n) { n.pushMsg(); }, {"pushMsg()"}},
        {[](N& n) { n.loadRewardAD(); }, {"loadRewardAd()"}},
        {[](N& n) { n.SetEngineSDKVersion("2.0.0"); }, {"setWrapperVersions(\"boxfight\", \"2.0.0\")"}},
        {[](N& n) { n.showPictureCross(); }, {"showPictureCross()"}},
        {[](N& n) {
             // The keys reach the SDK as one comma-joined text in the order given, followed by the
             // listener.
             n.SetFunctionSwitchCalllback({FunctionType::Function_talp, FunctionType::Function_IA},
                                          std::make_shared<AndroidFunctionSwitchCalllback>());
         },
         {"setFunctionSwitchKeys(\"Function_talp,Function_IA\", <ZanroFunctionKeysSwitchListener>)"}},
        {[](N& n) { n.onEvent("e"); }, {"onEvent(\"e\")"}},
        {[](N& n) { n.LevelStart("12"); }, {"levelStart(\"12\")"}},
        {[](N& n) { n.GetConfigBool("UserGroup", true); }, {"getConfigBool(\"UserGroup\", true)"}},
        {[](N& n) { n.SetSegment(SegmentType::T1); }, {}},
        {[](N& n) { n.IsReadyNativeAd(); }, {"isNativeReady()"}},
        {[](N& n) { n.openWebUrl("https://example.org"); }, {"openWebUrl(\"https://example.org\")"}},
        {[](N& n) { n.hideBannerAd(); }, {"hideBannerAd()"}},
        {[](N& n) { n.toast("hello"); }, {"popupToast(\"hello\")"}},
        {[](N& n) { n.RegistAPNS(); }, {}},
        {[](N& n) { n.shake(1, 1.f); }, {"shake(40L)"}},
        {[](N& n) { n.showInterstitialAd("IV_Fail", IVADType::IV1); },
         {"showInterstitialAd(\"IV_Fail\", 0)"}},
        {[](N& n) { n.showInterstitialAd("IV_Back", IVADType::iv8); },
         {"showInterstitialAd(\"IV_Back\", 7)"}},
        {[](N& n) { n.showMoreGameIcon(); }, {"showMoreGameIcon()"}},
        {[](N& n) { n.showInterstitialAd(); }, {"showInterstitialAd()"}},
        {[](N& n) { n.SetUserSourceCallback(std::make_shared<AndroidZRGUserSourceCalllback>()); },
         {"setUserSource(<ZanroUserSourceListener>)"}},
        {[](N& n) { n.GetChannel(); }, {"getChannel()"}},
        {[](N& n) { n.RemoveNotification("n1"); }, {"removeNotification(\"n1\")"}},
        {[](N& n) { n.ShareTxt("share me"); }, {"shareWithText(\"share me\")"}},
        {[](N& n) { n.RemoveAllNotifications(); }, {"removeAllNotifications()"}},
        {[](N& n) { n.GetConfigInt("UserGroup", 5); }, {"getConfigInt(\"UserGroup\", 5)"}},
        {[](N& n) { n.OpenPrivacyURL(); }, {"openPrivacy()"}},
        {[](N& n) { n.isRewardAdReady(); }, {"isRewardAdReady()"}},
        {[](N& n) { n.removeMoreGameIcon(); }, {"removeMoreGameIcon()"}},
        {[](N& n) { n.setVideoAdCallback(std::make_shared<AndroidInterADZRGAdCallback>()); },
         {"setVideoAdCallback(<ZanroAdvertListener>)"}},
        {[](N& n) { EXPECT_FALSE(n.IsDebugMode()); }, {}},
        {[](N& n) { n.cancelShake(); }, {"cancelShake()"}},
        {[](N& n) { n.Review(); }, {"review()"}},
        {[](N& n) { n.dialogTips("title", "content"); }, {"popupToast(\"title\")"}},
        {[](N& n) { n.OpenPolicyPop(); }, {"showPrivacyPolicy()"}},
        {[](N& n) { n.LevelEnd("3", StageResult::StageSucc); }, {"levelEnd(\"3\", 0)"}},
        {[](N& n) { n.LevelEnd("4", StageResult::StageBack); }, {"levelEnd(\"4\", 3)"}},
        {[](N& n) { n.isBannerAdReady(); }, {"isBannerAdReady()"}},
        {[](N& n) { n.RegistNotification("id", "body", "2026-01-01", 3, "title", "sub"); },
         {"registNotification(\"id\", \"body\", \"2026-01-01\", 3, \"title\", \"sub\")"}},
        {[](N& n) { n.LogTrackingEvent(TrackingEventType::GuildEnd); }, {"logTrackingEvent(1)"}},
        {[](N& n) { n.removePictureCross(); }, {"removePictureCross()"}},
        {[](N& n) { n.loadVideoAD(); }, {"loadVideoAd()"}},
    };
    // A Java call that fails is logged as an error, so this sink also catches failures that the
    // recorded calls alone might not show.
    platform::CaptureSink sink;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Clearing before each row lets the whole record be compared, so a surplus call fails the
        // row that made it and does not spill into the next.
        standin.ClearCalls();
        cases[i].operation(*native);
        // A mismatch does not stop the loop; the index in the message identifies the row, counted
        // from 0.
        EXPECT_EQ(standin.Calls(), cases[i].calls) << "case " << i;
    }
    EXPECT_EQ(sink.Count(LogLevel::Error), 0);
}

TEST_F(ZRGNativeInterfaceAndroidTest, QueriesAnswerWhatTheSdkAnswers) {
    // Only the reward query is turned off. The interstitial query below still answers true, which
    // shows that each query asks its own SDK method.
    standin.Call("setReady", {"isRewardAdReady", false});
    // The value is stored as text and read back both ways: as the number 7 and as the text "7".
    standin.Call("setConfigValue", {"UserGroup", "7"});
    standin.Call("setChannel", {"HW007"});
    EXPECT_FALSE(native->isRewardAdReady());
    EXPECT_TRUE(native->isInterstitialAdReady());
    EXPECT_EQ(native->GetConfigInt("UserGroup", 0), 7);
    // A key the SDK does not know gives the caller's default, unlike a failed call, which gives 0.
    EXPECT_EQ(native->GetConfigInt("Missing", 5), 5);
    EXPECT_EQ(native->GetConfigString("UserGroup", "0"), "7");
    EXPECT_EQ(native->GetChannel(), "HW007");
    // A null channel from Java becomes an empty optional, not an empty text.
    standin.Call("setChannel", {platform::JavaValue()});
    EXPECT_FALSE(native->GetChannel().has_value());
}

TEST_F(ZRGNativeInterfaceAndroidTest, InitRegistersEveryListenerBeforeStartingTheSdk) {
    standin.Call("setInitDelayMillis", {std::int64_t{0}});
    native->Init([] {});
    EXPECT_TRUE(ZRGSDKCallback::initCallback.IsSet());
    // The order is part of the check: init comes last, so that no answer from the started SDK can
    // arrive before its listener is registered.
    EXPECT_THAT(standin.Calls(),
                ElementsAre("setWrapperVersions(\"boxfight\", \"1.0.0\")",
                            "setBannerAdCallback(<ZanroAdvertListener>)",
                            "setInterstitalAdCallback(<ZanroAdvertListener>)",
                            "setRewardAdCallback(<ZanroRewardAdvertListener>)",
                            "setSdkCallback(<ZanroCallListener>)", "init(<ZanroInitFocusListener>)"));
    // Waits for the answer to init, so that it does not arrive during a later test.
    standin.AwaitAnswers();
}

TEST(ZRGNativeInterfaceAndroidValuesTest, ShakeValue) {
    // The rows fit 20 * type * type + 10 * (type + 1) * intensity, where the second term loses its
    // fraction and is clamped to the int range before the sum is taken in 64 bits. For type 2 at
    // intensity 1 that is 80 + 30 = 110. For type 0 at 0.05 the term is 0.5 and gives 0. For type
    // -1 the factor type + 1 is 0, so intensity 3 has no effect and 20 remains.
    const struct {
        int type;
        float intensity;
        std::int64_t value;
    } cases[] = {{1, 1.f, 40},
                 {0, 0.2f, 2},
                 {1, 0.5f, 30},
                 {2, 1.f, 110},
                 {0, 0.05f, 0},
                 {0, 1.f, 10},
                 {-1, 3.f, 20},
                 {0, 1e30f, 2147483647},
                 {0, -1e30f, -2147483648LL},
                 // The kind after the largest wraps to the smallest, and the square wraps to 1.
                 {std::numeric_limits<int>::max(), 0.f, 20},
                 {std::numeric_limits<int>::max(), 1.f, -2147483648LL + 20}};
    for (const auto& c : cases)
        EXPECT_EQ(Android::ShakeValue(c.type, c.intensity), c.value) << c.type << ", " << c.intensity;
}

TEST(ZRGNativeInterfaceAndroidValuesTest, FunctionKeysJoinWithOneSeparatorBetween) {
    EXPECT_EQ(Android::JoinFunctionKeys({}), "");
    EXPECT_EQ(Android::JoinFunctionKeys({FunctionType::Function_vorn}), "Function_vorn");
    EXPECT_EQ(Android::JoinFunctionKeys({FunctionType::Function_IP, FunctionType::Function_name}),
              "Function_IP,Function_name");
    // A value with no enumerator name is written as its number, so an unknown key still takes its
    // place in the list.
    EXPECT_EQ(Android::JoinFunctionKeys({FunctionType::Function_IA, static_cast<FunctionType>(9)}),
              "Function_IA,9");
}

TEST(ZRGNativeInterfaceAndroidValuesTest, NativeAreaIsMeasuredFromTheTopLeftOfTheScreen) {
    // The helper reads the screen height and the rectangle lives in a scene, so the context must
    // exist before either is used.
    platform::SceneTestContext ctx;
    platform::RectTransform& rect = testing_support::AdvertRect({100.f, 900.f});
    // With no camera the world corners are taken as screen pixels. Screen y grows upwards while
    // the area's y grows downwards, hence the subtraction from the screen height.
    const auto area = Android::NativeAreaOf(rect, nullptr);
    EXPECT_FLOAT_EQ(area.x, 100);
    EXPECT_FLOAT_EQ(area.y, 1020);  // on the 1920-pixel-high screen
    EXPECT_FLOAT_EQ(area.width, 400);
    EXPECT_FLOAT_EQ(area.height, 300);

    platform::Screen::SetResolution(720, 1280);
    // The height is read on each call, not remembered: the same rectangle now gives 1280 - 900 =
    // 380.
    EXPECT_FLOAT_EQ(Android::NativeAreaOf(rect, nullptr).y, 380);

    // Turned half round, the top-left and bottom-right corners swap sides: the same size.
    rect.transform().SetLocalEulerAngles({0.f, 0.f, 180.f});
    const auto turned = Android::NativeAreaOf(rect, nullptr);
    // The rotation brings rounding errors into the corners, so these checks allow a small
    // tolerance where the earlier ones compare more tightly.
    EXPECT_NEAR(turned.width, 400, 1e-3);
    EXPECT_NEAR(turned.height, 300, 1e-3);
}

TEST(ZRGNativeInterfaceAndroidValuesTest, NativeAreaGoesThroughTheCanvasCamera) {
    platform::SceneTestContext ctx;
    platform::RectTransform& rect = testing_support::AdvertRect({-1.f, 1.f});
    // The scale shrinks 400 by 300 to 2 by 1.5 world units, and the position below puts the
    // rectangle ten units along z, away from the camera's own position.
    rect.transform().SetLocalScale({0.005f, 0.005f, 1.f});
    rect.transform().SetPosition({-1.f, 1.f, 10.f});
    platform::GameObject& eye = platform::GameObject::Create("camera");
    const platform::Camera& camera = eye.AddComponent<platform::Camera>();
    const auto corners = rect.GetWorldCorners();
    // Corners run from bottom-left through top-left and top-right to bottom-right, so 1 and 3 are
    // the diagonal the area is measured from.
    const platform::Vector3 topLeft = camera.WorldToScreenPoint(corners[1]);
    const platform::Vector3 bottomRight = camera.WorldToScreenPoint(corners[3]);
    // Guards the test itself: if the corners fell on nearly the same pixel, the comparisons below
    // could hold without showing that the camera was used.
    ASSERT_GT(std::abs(bottomRight.x - topLeft.x), 1.f);
    const auto area = Android::NativeAreaOf(rect, &camera);
    EXPECT_FLOAT_EQ(area.x, topLeft.x);
    EXPECT_FLOAT_EQ(area.y, 1920.f - topLeft.y);
    EXPECT_FLOAT_EQ(area.width, std::abs(bottomRight.x - topLeft.x));
    EXPECT_FLOAT_EQ(area.height, std::abs(bottomRight.y - topLeft.y));
}

// A getter that answered null: every Java call fails, is logged once as an error and answered
// neutrally, not with the default.
TEST(ZRGNativeInterfaceAndroidFailureTest, FailedCallsAreLoggedAndAnsweredNeutrally) {
    testing_support::StandinControl::ClearRegistry();
    // Built directly rather than through Instance, so the shared bridge used by the other tests
    // keeps its working SDK object.
    Android broken{platform::JavaObject()};
    platform::CaptureSink sink;
    // The neutral answers differ from the defaults passed in: 0 and not 5, false and not true, no
    // text and not "fallback". A caller cannot rely on its default when the call itself fails.
    EXPECT_EQ(broken.GetConfigInt("UserGroup", 5), 0);
    EXPECT_EQ(sink.Count(LogLevel::Error), 1);
    EXPECT_FALSE(broken.GetConfigBool("UserGroup", true));
    EXPECT_FALSE(broken.GetConfigString("UserGroup", "fallback").has_value());
    EXPECT_FALSE(broken.GetChannel().has_value());
    EXPECT_FALSE(broken.isRewardAdReady());
    broken.showRewardAd("RV_GetBox", -1);
    broken.onEvent("e", ZRGTextMap{{"a", "1"}});
    // The count is a running total: five queries and two requests, one line each. A call that
    // logged twice or kept silent would shift it.
    EXPECT_EQ(sink.Count(LogLevel::Error), 7);
    // The logged line contains the name of the SDK method, so a failure can be traced to its call.
    EXPECT_EQ(sink.Count(LogLevel::Error, "getConfigInt"), 1);

    // Calls that never reach Java cannot fail.
    EXPECT_FALSE(broken.IsDebugMode());
    broken.SetSegment(SegmentType::Other1);
    broken.RegistAPNS();
    EXPECT_EQ(sink.Count(LogLevel::Error), 7);

    // Init goes on past every failed step and keeps its callback for the answer that never comes.
    broken.Init([] {});
    // Six more than before, one for each step of Init: the versions, the four listeners and init
    // itself.
    EXPECT_EQ(sink.Count(LogLevel::Error), 13);
    EXPECT_EQ(sink.Count(LogLevel::Error, "The SDK call init failed"), 1);
    EXPECT_TRUE(ZRGSDKCallback::initCallback.IsSet());
}

}  // namespace
}  // namespace zrg
