/*
 * Drives the publisher facade from a demo screen and writes what happens to the information log.
 * Start runs the SDK start-up and then registers the function switch listener; after that each
 * button handler writes a line and, unless it is a log-only button, makes its request through
 * Sdk(). Answers come back either as return values, logged on the spot, or through the static
 * callbacks, which log them when the SDK calls. The listeners for user source and common results
 * are kept as static objects, so that repeated presses register the same one.
 */
#include "publisher_sdk/facade/ZanroSDKDemo.h"

#include <vector>

#include "platform/log/Log.h"
#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"

namespace zrg {
namespace {

// Asks for the manager at every use instead of keeping a reference, so no handler holds on to an
// old one.
ZRGSDKManager& Sdk() { return ZRGSDKManager::Instance(); }

void Line(const std::string& text) { platform::Log::Info(text); }

std::string Flag(bool value) { return ZRGEnumText::Bool(value); }

// Made on first use and registered again on every press, as one and the same listener.
const ZRGUserSourceAction& UserSourceListener() {
    static const ZRGUserSourceAction listener = ZanroSDKDemo::UserSourceResult;
    return listener;
}

const ZRGCommonAction& CommonListener() {
    static const ZRGCommonAction listener = ZanroSDKDemo::CommonCallbackResult;
    return listener;
}

}  // namespace

// The switch listener is registered only after InitSDK has returned, so the start-up has been
// attempted by the time the two switches are asked about.
void ZanroSDKDemo::Start() {
    InitSDK();
    Sdk().SetFunctionSwitchListener({FunctionType::Function_vorn, FunctionType::Function_talp},
                                    OnFunsSwitchCallback);
}

// The user source listener is registered before the start, so an answer produced while the SDK
// starts already has somewhere to go.
void ZanroSDKDemo::InitSDK() {
    OnButton_UserSource();
    // This handler only writes a line; the logging switch itself is thrown by SetLogEnable after
    // the start.
    OnButton_SetLogEnable();
    Sdk().InitSDK(initCallback);
    Sdk().SetLogEnable(true);
    Sdk().SetRewardClickListener(ClickRewardCallback);
    // Asked straight after the start call without waiting for initCallback, so this line may
    // appear before or after the callback's own.
    Line("SDK is in debug mode " + Flag(Sdk().IsDebugMode()));
}

// Makes no SDK call, so pressing the button cannot start the SDK a second time.
void ZanroSDKDemo::OnButton_Init() { Line("OnButton_Init: the SDK already started on the first frame."); }

void ZanroSDKDemo::OnButton_SetLogEnable() { Line("OnButton_SetLogEnable: logging is on."); }

// Serves both the button and InitSDK, so its line also appears once during start-up without any
// press.
void ZanroSDKDemo::OnButton_UserSource() {
    Line("OnButton_UserSource: registering the source listener.");
    Sdk().SetUserSourceListener(UserSourceListener());
}

void ZanroSDKDemo::OnButton_CommonCallback() {
    Line("OnButton_CommonCallback: the SDK result");
    Sdk().SetZRGCommonCallback(CommonListener());
}

void ZanroSDKDemo::OnButton_SetGameFocusListener() {
    Line("OnButton_SetGameFocusListener: the focus listener.");
    Sdk().SetGameFocusListener(FocusChangeCallback);
}

// The outcome arrives later through two separate callbacks: RewardResult with a success flag, and
// RvShowFailed when the video could not be shown.
void ZanroSDKDemo::OnButton_ShowRewardAd() {
    Line("OnButton_ShowRewardAd: asking for a reward");
    Sdk().ShowRewardAd(ZRGRVPositionName::RV_GetDoubleCoin, RewardResult, RvShowFailed, true);
}

void ZanroSDKDemo::OnButton_ShowInterstitialAd() { Line("OnButton_ShowInterstitialAd: not shown in a demo"); }

// Reads the state at the moment of the press and keeps nothing, so a later press may give a
// different answer.
void ZanroSDKDemo::OnButton_IsReadyIV() {
    Line("OnButton_IsReadyIV: asking the SDK now.");
    const bool ready = Sdk().IsReadyInterstitialAd();
    Line("interstitial advert ready: " + Flag(ready));
}

void ZanroSDKDemo::OnButton_IsReadyRV() {
    Line("OnButton_IsReadyRV: asking the SDK now.");
    const bool ready = Sdk().IsReadyRewardAd();
    Line("rewarded video is ready:   " + Flag(ready));
}

void ZanroSDKDemo::OnButton_ShowBanner() {
    Line("OnButton_ShowBanner: banner at the foot.");
    Sdk().ShowBanner(ZRGBannerAlign::BannerCenterBottomAlign);
}

void ZanroSDKDemo::OnButton_HideBanner() {
    Line("OnButton_HideBanner: the banner is gone.");
    Sdk().HideBanner();
}

void ZanroSDKDemo::OnShowNativeAd() {
    const platform::Image* image = nativeImage.get();
    // A missing image and an image without a rectangle both end as a null area, so the single test
    // below covers both before area is dereferenced.
    const platform::RectTransform* area = image != nullptr ? image->rectTransform() : nullptr;
    if (area == nullptr) {
        platform::Log::Warning("OnShowNativeAd: no native image to show the advert over");
        return;
    }
    // The null camera is passed on purpose as "no camera"; only the rectangle says where the
    // advert goes.
    Sdk().ShowNative(*area, nullptr, "");
}

void ZanroSDKDemo::OnButton_LevelStart() {
    Line("OnButton_LevelStart: level 1 has started");
    Sdk().LevelStart(std::string("1"));
}

void ZanroSDKDemo::OnButton_LevelSucc() {
    Line("OnButton_LevelSucc: level 1 was passed.");
    Sdk().LevelEnd(std::string("1"), StageResult::StageSucc);
}

void ZanroSDKDemo::OnButton_LevelFailed() {
    Line("OnButton_LevelFailed: level 2 was failed.");
    Sdk().LevelEnd(std::string("2"), StageResult::StageFail);
}

void ZanroSDKDemo::OnButton_LevelRetry() {
    Line("OnButton_LevelRetry: level 3 is retried.");
    Sdk().LevelEnd(std::string("3"), StageResult::StageRetry);
}

// The log line spells out 100 by hand while the SDK gets kBackLevel, so a change to the constant
// needs the same change in the text.
void ZanroSDKDemo::OnButton_LevelBack() {
    Line("OnButton_LevelBack: level 100 was left.");
    Sdk().LevelEnd(std::string(kBackLevel), StageResult::StageBack);
}

void ZanroSDKDemo::OnButton_LogEventClick() {
    Line("OnButton_LogEventClick: sending four events");
    Sdk().LogEvent("demo_evt_1");
    Sdk().LogEvent("demo_evt_2", "level", "level_1");
    Sdk().LogEvent("demo_evt_3", "item_id", "sword_001", "channel", "demo_shop");
    // The map is named by its type and holds one entry, whose key and value are the same text.
    Sdk().LogEvent("demo_evt_4", ZRGTextMap{{"demo_map", "demo_map"}});
}

void ZanroSDKDemo::OnButton_GetChannel() {
    Line("OnButton_GetChannel: asking now");
    const AppChannel channel = Sdk().GetChannel();
    Line("channel = " + ZRGEnumText::Name(channel));
}

void ZanroSDKDemo::OnButton_ReviewBtn() {
    Line("OnButton_ReviewBtn: asking for a review");
    Sdk().Review();
}

// Asks for the policy pop-up through OpenPolicyPop, not for the page that OpenPrivacyURL opens.
void ZanroSDKDemo::OnButton_OpenPrivacyUrl() {
    Line("OnButton_OpenPrivacyUrl: showing the policy.");
    Sdk().OpenPolicyPop();
}

void ZanroSDKDemo::OnButton_OpenUserTermBtn() { Line("OnButton_OpenUserTermBtn: no user terms here."); }

void ZanroSDKDemo::OnButton_OpenMoreGame() { Line("OnButton_OpenMoreGame: no more games here."); }

void ZanroSDKDemo::OnButton_OpenLocalPush() { Line("OnButton_OpenLocalPush: no pushes."); }

void ZanroSDKDemo::OnButton_showPictureCross() {
    Line("OnButton_showPictureCross: show picture cross.");
    // Whatever the call returns is not logged; the line above only shows that the request was
    // made.
    Sdk().showPictureCross();
}

void ZanroSDKDemo::OnButton_removePictureCross() {
    Line("OnButton_removePictureCross: hide picture cross.");
    Sdk().removePictureCross();
}

void ZanroSDKDemo::OnButton_showMoreGameIcon() {
    Line("OnButton_showMoreGameIcon: the more-games icon");
    Sdk().showMoreGameIcon();
}

void ZanroSDKDemo::OnButton_removeMoreGameIcon() {
    Line("OnButton_removeMoreGameIcon: the more-games icon");
    Sdk().removeMoreGameIcon();
}

void ZanroSDKDemo::initCallback() { Line("initCallback: the SDK is up."); }

void ZanroSDKDemo::ClickRewardCallback() { Line("ClickRewardCallback: reward clicked."); }

void ZanroSDKDemo::OnFunsSwitchCallback(FunctionType type, bool result) {
    Line("OnFunsSwitchCallback: switch: " + ZRGEnumText::Name(type) + " is on " + Flag(result));
}

// Writes two lines for each answer: the raw flag with the source, then the flag in words. With
// isOrganic false the second line is "user of a campaign", whatever the source says.
void ZanroSDKDemo::UserSourceResult(bool isOrganic, const std::string& source) {
    // A space keeps the flag and the source apart.
    Line("isOrganic " + Flag(isOrganic) + " " + source);
    Line(isOrganic ? "organic player" : "user of a campaign");
}

void ZanroSDKDemo::CommonCallbackResult(CommonCallbackCode code, const std::string& msg) {
    Line("CommonCallback: code is " + ZRGEnumText::Name(code) + ", msg is " + msg);
}

// Each change gives two lines, this callback's own and then that of ResumeGame or PauseGame;
// losing focus logs "focus lost" and then "the demo game is paused".
void ZanroSDKDemo::FocusChangeCallback(bool hasFocus) {
    if (hasFocus) {
        Line("FocusChangeCallback: focus back, the game resumes now");
        ResumeGame();
    } else {
        Line("FocusChangeCallback: focus lost, so the game is paused");
        PauseGame();
    }
}

// Logs the flag as it comes, so a refused reward also appears here, as a false.
void ZanroSDKDemo::RewardResult(bool pSucceed) { Line("RewardResult: reward granted = " + Flag(pSucceed)); }

void ZanroSDKDemo::RvShowFailed() { Line("RvShowFailed: the video did not show."); }

// Only writes a line; neither this nor ResumeGame changes any game state, so the screen keeps
// running while "paused".
void ZanroSDKDemo::PauseGame() { Line("PauseGame: the demo game is paused"); }

void ZanroSDKDemo::ResumeGame() { Line("ResumeGame: the demo game continues"); }

void ZanroSDKDemo::IVCallback() { Line("IVCallback: the interstitial ends"); }

void ZanroSDKDemo::IV2Callback() { Line("IV2Callback: the second IV ends"); }

}  // namespace zrg
