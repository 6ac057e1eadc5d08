/*
 * Passes the game's publisher requests (adverts, events, levels, configuration, listeners) to a
 * native interface that is chosen anew for each call. InitSDK goes through Created, which tries to
 * obtain the real interface and lets a failure out; the other operations that need the SDK go
 * through Native, which falls back to an object that answers without it. mServicesMissing links
 * the two: Created sets or clears it and Native reads it. InitSDK also fills mConfigDefaults, from
 * which the configuration getters take the default they send along, so it has to run before them.
 */
#include "publisher_sdk/facade/ZRGSDKNative.h"

#include <exception>

#include "platform/device/UrlOpener.h"
#include "platform/log/Log.h"
#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/facade/ZRGParams.h"
#include "publisher_sdk/native/AndroidFunctionSwitchCalllback.h"
#include "publisher_sdk/native/AndroidZRGCommonCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllbackWithCampaignName.h"
#include "publisher_sdk/native/StaticOtherConfig.h"
#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGNativeInterfaceWithoutSDK.h"

namespace zrg {

namespace {

constexpr std::string_view kLogEvent = "ZRGSDK LogEvent, event is ";
constexpr std::string_view kLevelStart = "ZRGSDK LevelStart, level number is ";
constexpr std::string_view kLevelEnd = "ZRGSDK LevelEnd, level number is ";
// The channel text some builds of the SDK give for the root channel.
constexpr std::string_view kRootChannelText = "android";

/// Concatenates texts into one debug line, only when the line will be written.
template <class... Parts>
void Debug(const Parts&... parts) {
    // Relaxed order is enough because the flag only decides whether a line is written and guards
    // no other data. The arguments are evaluated by the caller before this test, so a
    // std::to_string in a Debug call runs even with logging off.
    if (!StaticOtherConfig::IsLogEnable.load(std::memory_order_relaxed)) return;
    std::string line;
    (line.append(parts), ...);
    ZRGDebugger::LogDebug(line);
}

}  // namespace

// Each call asks Instance again, whatever mServicesMissing says, which is what lets a later
// InitSDK recover from an earlier failure. On success the reference is returned; on failure the
// same exception goes on to the caller.
ZRGNativeInterface& ZRGSDKNative::Created() {
    try {
        ZRGNativeInterface& native = ZRGNativeInterface::Instance();
        // Reached only when Instance has not thrown, so from here on Native hands out the real
        // interface again.
        mServicesMissing = false;
        return native;
    } catch (const std::exception& failure) {
        // Tested before the flag is set below, so a run of failures gives one error line: two
        // failed start-ups in a row log once, while a failure after a success logs again.
        if (!mServicesMissing)
            platform::Log::Error(
                std::string("The publisher's services are missing; the game runs without them: ") +
                failure.what());
        mServicesMissing = true;
        // Rethrown so that each caller decides: InitSDK lets it through, Native turns it into the
        // fallback.
        throw;
    }
}

// Does not throw for a missing SDK. The first call may come before InitSDK and then makes the
// creation attempt itself; once that has failed, later calls return the fallback without trying
// again.
ZRGNativeInterface& ZRGSDKNative::Native() {
    // Static, so the returned reference stays valid after the call and every fallback answer comes
    // from the same object.
    static ZRGNativeInterfaceWithoutSDK withoutSDK;
    if (mServicesMissing) return withoutSDK;
    try {
        return Created();
    } catch (const std::exception&) {
        return withoutSDK;
    }
}

// Keys already in the map are assigned again from DefaultParams and not duplicated; no entry is
// ever removed.
void ZRGSDKNative::SetOnlineConfigInit() {
    // A second start-up finds the entries already there and keeps them as they are.
    for (const auto& [key, value] : ZRGParams::DefaultParams()) mConfigDefaults.insert_or_assign(key, value);
}

// Gives the default as decimal text, the form the string getter needs, so a stored 5 becomes "5".
// A key without an entry gives an empty text, as does every key before InitSDK has filled the map.
// The line goes to the information log whether or not debug logging is on.
std::string ZRGSDKNative::GetConfigDefaultValue(const std::string& _key) const {
    const auto found = mConfigDefaults.find(_key);
    const std::string defaultText =
        found == mConfigDefaults.end() ? std::string() : std::to_string(found->second);
    platform::Log::Info("ZRGSDK config default for key " + _key + ", default is: " + defaultText);
    return defaultText;
}

// Copies the defaults first because Created may throw: the configuration getters then still have
// them when the game plays on without the SDK. Created is used here and not Native, since Native
// would swallow the failure and would not try again after an earlier one.
void ZRGSDKNative::InitSDK(ZRGAction _initCallback) {
    SetOnlineConfigInit();
    Created().Init(std::move(_initCallback));
}

// The listener goes to whichever interface Native returns now. This class keeps no copy, so one
// given while the services are missing is not handed on by a later successful InitSDK.
void ZRGSDKNative::SetGameFocusListener(ZRGBoolAction _gameFocusAction) {
    Native().SetGameFocusListener(std::move(_gameFocusAction));
}

void ZRGSDKNative::SetRewardClickListener(ZRGAction _rewardClickAction) {
    Native().SetRewardClickListener(std::move(_rewardClickAction));
}

// Asks the interface once for the log line and once for the value it works on. An absent text and
// an empty one look the same in the log, but only the absent one returns at the first test.
AppChannel ZRGSDKNative::GetChannel() {
    platform::Log::Info("ZRGSDK channel read, got: " + Native().GetChannel().value_or(""));
    std::optional<std::string> channel = Native().GetChannel();
    if (!channel) return AppChannel::None;
    // Tested before the general parse, so "android" gives AndroidRoot without depending on the
    // enum's member names. A text that Parse does not recognise ends as None.
    if (*channel == kRootChannelText) return AppChannel::AndroidRoot;
    return ZRGEnumText::Parse<AppChannel>(*channel).value_or(AppChannel::None);
}

void ZRGSDKNative::RemoveNativeAd() { Native().RemoveNativeAd(); }

bool ZRGSDKNative::IsReadyNativeAd() { return Native().IsReadyNativeAd(); }

void ZRGSDKNative::ShowNativeAd(const platform::RectTransform& pRect, const platform::Camera* pCam,
                                const std::string& pAdPos) {
    Native().ShowNativeAd(pRect, pCam, pAdPos);
}

void ZRGSDKNative::ShowBanner(ZRGBannerAlign _bannerAlign) { Native().showBannerAd(_bannerAlign); }

void ZRGSDKNative::HideBanner() { Native().hideBannerAd(); }

void ZRGSDKNative::ShowInterstitialAd(ZRGIVAdPositionName _adPos, ZRGAction _callback, IVADType ivType) {
    // Stored before the request, because the native call receives only the placement name and
    // type; an answer that arrives during the call must already find the callback.
    ZRGSDKCallback::interstitialCallback.Store(std::move(_callback));
    Native().showInterstitialAd(ZRGEnumText::Name(_adPos), ivType);
}

// Both callbacks are stored before the video is requested, since either outcome may be reported as
// soon as the call is made.
void ZRGSDKNative::ShowRewardAd(ZRGRVPositionName _adPos, ZRGBoolAction _rewardCallback,
                                ZRGAction _showFailedCallback) {
    ZRGSDKCallback::rewardCallback.Store(std::move(_rewardCallback));
    ZRGSDKCallback::showFailedCallback.Store(std::move(_showFailedCallback));
    Native().showRewardAd(ZRGEnumText::Name(_adPos), -1);
}

void ZRGSDKNative::SetShowSDKToast(bool _useSDKToast) { Native().SetShowSDKToast(_useSDKToast); }

bool ZRGSDKNative::IsReadyRewardAd() { return Native().isRewardAdReady(); }

bool ZRGSDKNative::IsReadyInterstitialAd() { return Native().isInterstitialAdReady(); }

void ZRGSDKNative::LogEvent(const std::string& _eventSort) {
    Debug(kLogEvent, _eventSort);
    Native().onEvent(_eventSort);
}

void ZRGSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key,
                            const std::string& _value) {
    Debug(kLogEvent, _eventSort, ", key is: ", _key, ", value is: ", _value);
    Native().onEvent(_eventSort, _key, _value);
}

void ZRGSDKNative::LogEvent(const std::string& _eventSort, const std::string& _key01,
                            const std::string& _value01, const std::string& _key02,
                            const std::string& _value02) {
    Debug(kLogEvent, _eventSort, ", key01 is: ", _key01, ", value01 is: ", _value01, ", key02 is:", _key02,
          ", value02 is: ", _value02);
    Native().onEvent(_eventSort, _key01, _value01, _key02, _value02);
}

// The debug line gives only the number of entries, for example "dictionary entries 1"; the keys
// and values go to the native interface alone.
void ZRGSDKNative::LogEvent(const std::string& _eventSort, const ZRGTextMap& _eventDic) {
    Debug(kLogEvent, _eventSort, ", dictionary entries ", std::to_string(_eventDic.size()));
    Native().onEvent(_eventSort, _eventDic);
}

// The number is turned into text first, so level 12 and level "12" reach the native interface as
// the same value.
void ZRGSDKNative::LevelStart(std::int32_t _level) {
    const std::string level = std::to_string(_level);
    Debug(kLevelStart, level);
    Native().LevelStart(level);
}

void ZRGSDKNative::LevelStart(const std::string& _level) {
    Debug(kLevelStart, _level);
    Native().LevelStart(_level);
}

// The returned true is a constant and says nothing about what the native call did with the level.
bool ZRGSDKNative::LevelEnd(std::int32_t _level, StageResult _stageResult) {
    const std::string level = std::to_string(_level);
    Debug(kLevelEnd, level, ", stage result is ", ZRGEnumText::Name(_stageResult));
    Native().LevelEnd(level, _stageResult);
    return true;
}

bool ZRGSDKNative::LevelEnd(const std::string& _level, StageResult _stageResult) {
    Debug(kLevelEnd, _level, ", result: ", ZRGEnumText::Name(_stageResult));
    Native().LevelEnd(_level, _stageResult);
    return true;
}

// Sends a fixed event with one parameter: a _pos of "shop" becomes rv_button_show with ad_position
// = shop. It calls onEvent directly, so the LogEvent debug line is not written as well.
void ZRGSDKNative::LogRewardAdBtnShow(const std::string& _pos) {
    Debug("ZRGSDK LogRewardAdBtnShow, placement is: ", _pos);
    Native().onEvent("rv_button_show", "ad_position", _pos);
}

// An absent answer is logged as an empty text but returned as absent, so the caller can still tell
// the two apart.
std::optional<std::string> ZRGSDKNative::GetConfigStr(const std::string& _key) {
    ZRGNativeInterface& native = Native();
    std::optional<std::string> answer = native.GetConfigString(_key, GetConfigDefaultValue(_key));
    Debug("ZRGSDK GetConfigStr, asked for key ", _key, ", answer text = ", answer.value_or(""));
    return answer;
}

// The default makes a round trip from number to text and back, so a stored 7 is sent as 7. Text
// that does not parse as a decimal counts as 0.
std::int32_t ZRGSDKNative::GetConfigInt(const std::string& _key) {
    const std::int32_t defaultValue = ZRGEnumText::ParseDecimal(GetConfigDefaultValue(_key)).value_or(0);
    const std::int32_t answer = Native().GetConfigInt(_key, defaultValue);
    Debug("ZRGSDK GetConfigInt, asking for key: ", _key, ", answer is: ", std::to_string(answer));
    return answer;
}

// Defaults are stored as integers, so any value but 0 means true: 1 and 2 both give true, 0 gives
// false, and so does a text that does not parse.
bool ZRGSDKNative::GetConfigBool(const std::string& _key) {
    const bool defaultValue = ZRGEnumText::ParseDecimal(GetConfigDefaultValue(_key)).value_or(0) != 0;
    const bool answer = Native().GetConfigBool(_key, defaultValue);
    Debug("ZRGSDK GetConfigBool, asking for key: ", _key, ", answer flag = ", ZRGEnumText::Bool(answer));
    return answer;
}

void ZRGSDKNative::Review() {
    Debug("ZRGSDK Review called.");
    Native().Review();
}

void ZRGSDKNative::OpenPrivacyURL() {
    Debug("ZRGSDK OpenPrivacyURL called.");
    Native().OpenPrivacyURL();
}

void ZRGSDKNative::OpenUserTermURL() {
    Debug("ZRGSDK OpenUserTermURL called.");
    Native().OpenUserTermURL();
}

void ZRGSDKNative::OpenMoreGame() {
    Debug("ZRGSDK OpenMoreGame called.");
    Native().OpenMoreGame();
}

// Does not use Native, so it works the same with or without the SDK and never triggers a creation
// attempt.
void ZRGSDKNative::OpenUrlByBrowser(const std::string& _url) {
    Debug("ZRGSDK OpenUrlByBrowser called.");
    platform::UrlOpener().Open(_url);
}

void ZRGSDKNative::OpenPolicyPop() {
    Debug("ZRGSDK OpenPolicyPop called.");
    Native().OpenPolicyPop();
}

void ZRGSDKNative::Toast(const std::string& _text) { Native().toast(_text); }

void ZRGSDKNative::Shake(std::int32_t _shakeType, float _intensity) {
    Native().shake(_shakeType, _intensity);
}

// The adapter is built without the callback and has to find it in ZRGSDKCallback, so the store
// must come before the registration.
void ZRGSDKNative::SetUserSourceListener(ZRGUserSourceAction _userSourceAction) {
    ZRGSDKCallback::userSourceCallbackAction.Store(std::move(_userSourceAction));
    Native().SetUserSourceCallback(std::make_shared<AndroidZRGUserSourceCalllback>());
}

// Uses its own registry slot and adapter type, so storing this callback leaves the one of the
// other overload in place.
void ZRGSDKNative::SetUserSourceListener(ZRGUserSourceCampaignAction _userSourceActionWithCampaignName) {
    ZRGSDKCallback::userSourceCallbackWithCampaignNameAction.Store(
        std::move(_userSourceActionWithCampaignName));
    Native().SetUserSourceCallback(std::make_shared<AndroidZRGUserSourceCalllbackWithCampaignName>());
}

void ZRGSDKNative::SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                             ZRGFunctionSwitchAction _functionSwitchCallback) {
    ZRGSDKCallback::functionSwitchCallback.Store(std::move(_functionSwitchCallback));
    Native().SetFunctionSwitchCalllback(_functionKeys, std::make_shared<AndroidFunctionSwitchCalllback>());
}

void ZRGSDKNative::SetZRGCommonCallback(ZRGCommonAction _commonCallback) {
    ZRGSDKCallback::commonCallbackAction.Store(std::move(_commonCallback));
    Native().SetSDKCommonCallback(std::make_shared<AndroidZRGCommonCalllback>());
}

// Only forwards the switch; the flag that Debug reads, StaticOtherConfig::IsLogEnable, is not
// written in this method itself.
void ZRGSDKNative::SetLogEnable(bool _enable) { Native().SetLogEnable(_enable); }

void ZRGSDKNative::ShareTxt(const std::string& _shareTxt) { Native().ShareTxt(_shareTxt); }

bool ZRGSDKNative::showPictureCross() { return Native().showPictureCross(); }

void ZRGSDKNative::removePictureCross() { Native().removePictureCross(); }

bool ZRGSDKNative::showMoreGameIcon() { return Native().showMoreGameIcon(); }

void ZRGSDKNative::removeMoreGameIcon() { Native().removeMoreGameIcon(); }

void ZRGSDKNative::RegistAPNS() { Native().RegistAPNS(); }

void ZRGSDKNative::RegistNotification(const std::string& notiId, const std::string& body,
                                      const std::string& fireDate, std::int32_t badge,
                                      const std::string& title, const std::string& subTitle) {
    Native().RegistNotification(notiId, body, fireDate, badge, title, subTitle);
}

void ZRGSDKNative::RemoveAllNotifications() { Native().RemoveAllNotifications(); }

void ZRGSDKNative::RemoveNotification(const std::string& notiId) { Native().RemoveNotification(notiId); }

bool ZRGSDKNative::IsDebugMode() { return Native().IsDebugMode(); }

void ZRGSDKNative::SetSegment(SegmentType type) { Native().SetSegment(type); }

// Declared without override, so it is reached through ZRGSDKNative itself and not through the
// IZRGSDK operations.
void ZRGSDKNative::LogTrackingEvent(TrackingEventType _eventType) {
    Debug("ZRGSDK LogTrackingEvent, the tracking event: ", ZRGEnumText::Name(_eventType));
    Native().LogTrackingEvent(_eventType);
}

void ZRGSDKNative::SetEngineSDKVersion(const std::string& sdkVersion) {
    Native().SetEngineSDKVersion(sdkVersion);
}

}  // namespace zrg
