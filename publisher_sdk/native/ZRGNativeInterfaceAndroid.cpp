/*
 * Carries each bridge operation to the publisher's SDK as a call on one Java object, held for the
 * life of the bridge. An operation names its Java method with a "_java" call site and hands its
 * arguments to SDKCall, which runs the call inside Guarded, so a failure becomes an error log line
 * and a neutral answer. The two operations that send a text map enter Guarded directly, to cover
 * the building of the map too. Static helpers work out the vibration value, banner code, key list
 * and advert area beforehand. Init must register its listeners before it sends the start call,
 * because the SDK answers through them.
 */
#include "publisher_sdk/native/ZRGNativeInterfaceAndroid.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/java/JavaClass.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/native/Analytics.h"
#include "publisher_sdk/native/AndroidBannerADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidFunctionSwitchCalllback.h"
#include "publisher_sdk/native/AndroidInterADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidProxyCallback.h"
#include "publisher_sdk/native/AndroidRewardADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidZRGCommonCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllbackWithCampaignName.h"
#include "publisher_sdk/native/ZRGDebugger.h"

namespace zrg {

namespace {

using platform::JavaValue;
using namespace platform::java_literals;

/// Runs `call`; any failure goes to the error log, whatever the bridge's log switch, and the
/// answer is R's neutral value (false, 0, no text).
template <class R, class Call>
R Guarded(std::string_view name, Call&& call) {
    // Only exceptions derived from std::exception are caught; anything else thrown by the call
    // would still leave the operation.
    try {
        return call();
    } catch (const std::exception& failure) {
        platform::Log::Error("The SDK call " + std::string(name) + " failed: " + failure.what());
    }
    // Reached only after a failure. A void call has nothing to return, so the return is compiled
    // only for the other types: R{} is false for bool, 0 for an integer and an empty optional for
    // text.
    if constexpr (!std::is_void_v<R>) return R{};
}

// Enum values cross to Java as their numbers, so renumbering an enumerator changes what the SDK
// receives. Function keys differ: they are sent by name.
std::int32_t Int(auto value) { return static_cast<std::int32_t>(value); }

// Writes one debug line before a config query, for example "GetConfInt:speed, default is: 3" for
// key speed and default 3. It logs the default that was asked for, not the value the SDK then
// answers.
void LogConfigQuery(std::string_view prefix, const std::string& key, std::string_view defaultText) {
    std::string line(prefix);
    line.append(key).append(", default is: ").append(defaultText);
    ZRGDebugger::LogDebug(line);
}

}  // namespace

// The lookup and the getter run outside Guarded, so their exceptions leave the constructor and no
// bridge object comes into being. Every later call goes to the object obtained here.
ZRGNativeInterfaceAndroid::ZRGNativeInterfaceAndroid()
    : ZRGNativeInterfaceAndroid(
          platform::JavaClass::Find(kEntryClass).CallStatic<platform::JavaObject>(kInstanceGetter)) {}

// Takes over the handle. The member is const, so the bridge cannot be pointed at another SDK
// object afterwards.
ZRGNativeInterfaceAndroid::ZRGNativeInterfaceAndroid(platform::JavaObject sdkObject)
    : sdkJavaObject(std::move(sdkObject)) {}

// Joins the call site to the guard: the site gives both the method to call and the name for the
// error log. Callers build `args` before this function is entered, so an exception thrown while
// building them is outside the guard. The lambda may capture by reference because it runs before
// this function returns.
template <class R>
R ZRGNativeInterfaceAndroid::SDKCall(const platform::JavaCallSite& site,
                                     std::initializer_list<JavaValue> args) const {
    return Guarded<R>(site.Name(), [&] { return sdkJavaObject.Call<R>(site, args); });
}

// Kind 2 at intensity 0.5 gives next = 3, a product of 3 * 0.5 * 10 = 15 and a square of 4, so the
// result is 15 + 20 * 4 = 95.
std::int64_t ZRGNativeInterfaceAndroid::ShakeValue(std::int32_t shakeType, float intensity) {
    // The kind after the last one wraps around in 32 bits, as the sum below does.
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(shakeType) + 1u);
    // The arithmetic stays in float, so a kind beyond 2^24 in size may already be rounded here,
    // before the truncation.
    float product = static_cast<float>(next) * intensity;
    product = product * 10.0f;
    // Truncation toward zero; out of range (or not a number) would be undefined, so clamp.
    constexpr float kTwoTo31 = 2147483648.f;
    // Not-a-number is tested first because each comparison with it is false and it would fall
    // through to the cast. The upper test includes 2^31, which a 32-bit integer cannot hold, while
    // the lower one excludes -2^31, which it can.
    const std::int32_t truncated = std::isnan(product)   ? 0
                                   : product >= kTwoTo31 ? std::numeric_limits<std::int32_t>::max()
                                   : product < -kTwoTo31 ? std::numeric_limits<std::int32_t>::min()
                                                         : static_cast<std::int32_t>(product);
    // The sum wraps around in 32 bits.
    const std::uint32_t square =
        static_cast<std::uint32_t>(shakeType) * static_cast<std::uint32_t>(shakeType);
    // Unsigned operands make the overflow defined. Kind 20000 at intensity 0 has the square
    // 400000000; twenty times that is 8000000000, which wraps to 3705032704 and reads as
    // -589934592 once signed.
    const std::uint32_t sum = static_cast<std::uint32_t>(truncated) + 20u * square;
    // The sum must become signed before it is widened. Widened straight from unsigned, a sum of -1
    // would reach the SDK as 4294967295.
    return static_cast<std::int64_t>(static_cast<std::int32_t>(sum));
}

std::int32_t ZRGNativeInterfaceAndroid::BannerCode(ZRGBannerAlign pos) {
    return pos == ZRGBannerAlign::BannerCenterTopAlign ? 1 : 2;
}

// The separator goes in front of a name once there is text already, so two keys A and B give "A,B"
// and a single key gives just its name. Order and duplicates are kept, and an empty list gives
// empty text.
std::string ZRGNativeInterfaceAndroid::JoinFunctionKeys(const std::vector<FunctionType>& keys) {
    std::string joined;
    for (FunctionType key : keys) {
        if (!joined.empty()) joined += ',';
        joined += ZRGEnumText::Name(key);
    }
    return joined;
}

// Flips y, since screen points count up from the bottom and the SDK counts down from the top. On a
// screen 1920 high, a top-left corner at (100, 1500) and a bottom-right one at (400, 1300) give x
// 100, y 420, width 300 and height 200.
ZRGNativeInterfaceAndroid::NativeArea ZRGNativeInterfaceAndroid::NativeAreaOf(
    const platform::RectTransform& pRect, const platform::Camera* pCam) {
    const auto corners = pRect.GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    auto toScreen = [&](const platform::Vector3& world) {
        return pCam ? pCam->WorldToScreenPoint(world) : world;
    };
    // Two opposite corners are enough for an upright rect. For a rotated one the size is only the
    // horizontal and vertical distance between these two corners, not the full bounding box.
    const platform::Vector3 topLeft = toScreen(corners[1]);
    const platform::Vector3 bottomRight = toScreen(corners[3]);
    // The absolute values keep width and height from going negative when the rect is mirrored and
    // its corners swap sides.
    return {topLeft.x, static_cast<float>(platform::Screen::height()) - topLeft.y,
            std::abs(bottomRight.x - topLeft.x), std::abs(bottomRight.y - topLeft.y)};
}

void ZRGNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidZRGUserSourceCalllbackWithCampaignName> _userSourceCallback) {
    // Both SetUserSourceCallback overloads call the same Java method; the type of the callback is
    // what differs. The pointer is moved into the argument, so the parameter must not be used
    // after this line.
    SDKCall("setUserSource"_java, {std::move(_userSourceCallback)});
}

void ZRGNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, std::int32_t _itemCount,
                                             const ZRGTextMap& _extraEvent) {
    // The extra event map crosses as a Java map, as the event reports' maps do.
    Guarded<void>("showRewardAd", [&] {
        // The map is converted inside the lambda, so a failure while filling the Java map is
        // logged and swallowed like a failure of the call itself.
        sdkJavaObject.Call("showRewardAd"_java, {_adPos, _itemCount, Analytics::ToJavaHashMap(_extraEvent)});
    });
}

void ZRGNativeInterfaceAndroid::showRewardAd(const std::string& _adPos, std::int32_t _itemCount) {
    SDKCall("showRewardAd"_java, {_adPos, _itemCount});
}

std::optional<std::string> ZRGNativeInterfaceAndroid::GetConfigString(
    const std::string& _key, const std::optional<std::string>& _default) {
    LogConfigQuery("GetConfigStr: ", _key, _default.value_or(""));
    // A missing default still takes its place as a JavaValue without content, so the Java method
    // gets two arguments either way.
    return SDKCall<std::optional<std::string>>("getConfigString"_java,
                                               {_key, _default ? JavaValue(*_default) : JavaValue()});
}

void ZRGNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01, const std::string& _key02,
                                        const std::string& _value02) {
    // The four onEvent overloads share one Java method name and differ in the arguments they send:
    // the name alone, one pair, two pairs or a map.
    SDKCall("onEvent"_java, {_eventName, _key01, _value01, _key02, _value02});
}

void ZRGNativeInterfaceAndroid::RemoveNativeAd() { SDKCall("hideNative"_java); }

void ZRGNativeInterfaceAndroid::OpenUserTermURL() { SDKCall("openUserTerms"_java); }

void ZRGNativeInterfaceAndroid::ShowNativeAd(const platform::RectTransform& pRect,
                                             const platform::Camera* pCam, const std::string& pAdPos) {
    // The area is a snapshot. If the rect moves or the screen size changes later, the advert's
    // area is not sent again until the next ShowNativeAd.
    const NativeArea area = NativeAreaOf(pRect, pCam);
    SDKCall("showNative"_java, {pAdPos, area.x, area.y, area.width, area.height});
}

void ZRGNativeInterfaceAndroid::showVideoAd(const std::string& _adPos, std::int32_t _itemCount) {
    SDKCall("showVideoAd"_java, {_adPos, _itemCount});
}

void ZRGNativeInterfaceAndroid::OpenMoreGame() { SDKCall("moreGames"_java); }

void ZRGNativeInterfaceAndroid::onEvent(const std::string& _eventName, const std::string& _key01,
                                        const std::string& _value01) {
    SDKCall("onEvent"_java, {_eventName, _key01, _value01});
}

// False means either that no advert is ready or that the call failed; only the error log tells the
// two apart. The other readiness queries that go through SDKCall work the same way.
bool ZRGNativeInterfaceAndroid::isVideoAdReady() { return SDKCall<bool>("isVideoAdReady"_java); }

void ZRGNativeInterfaceAndroid::SetLogEnable(bool _enable) { SDKCall("setLogEnable"_java, {_enable}); }

void ZRGNativeInterfaceAndroid::showBannerAd(ZRGBannerAlign _pos) {
    // The position goes through BannerCode rather than Int, so the SDK gets 1 or 2 whatever
    // numbers the enumerators have.
    SDKCall("showBannerAd"_java, {BannerCode(_pos)});
}

void ZRGNativeInterfaceAndroid::onEvent(const std::string& _eventName, const ZRGTextMap& _keyValues) {
    Guarded<void>("onEvent", [&] {
        sdkJavaObject.Call("onEvent"_java, {_eventName, Analytics::ToJavaHashMap(_keyValues)});
    });
}

bool ZRGNativeInterfaceAndroid::isInterstitialAdReady() {
    return SDKCall<bool>("isInterstitialAdReady"_java);
}

void ZRGNativeInterfaceAndroid::SetBannerAdCallback(
    std::shared_ptr<AndroidBannerADZRGAdCallback> _bannerCallback) {
    // Init calls this with a new listener of its own, so one set before Init is followed by a
    // second registration.
    SDKCall("setBannerAdCallback"_java, {std::move(_bannerCallback)});
}

void ZRGNativeInterfaceAndroid::SetShowSDKToast(bool _useSDKToast) {
    SDKCall("setShowSdkToastState"_java, {_useSDKToast});
}

void ZRGNativeInterfaceAndroid::SetSDKCommonCallback(
    std::shared_ptr<AndroidZRGCommonCalllback> _commonCallback) {
    SDKCall("setSdkCallback"_java, {std::move(_commonCallback)});
}

void ZRGNativeInterfaceAndroid::openUrlBrowser(const std::string& _url) {
    SDKCall("openUrlBrowser"_java, {_url});
}

void ZRGNativeInterfaceAndroid::SetRewardAdCallback(
    std::shared_ptr<AndroidRewardADZRGAdCallback> _rewardCallback) {
    SDKCall("setRewardAdCallback"_java, {std::move(_rewardCallback)});
}

void ZRGNativeInterfaceAndroid::setInterstitalAdCallback(
    std::shared_ptr<AndroidInterADZRGAdCallback> _interCallback) {
    SDKCall("setInterstitalAdCallback"_java, {std::move(_interCallback)});
}

void ZRGNativeInterfaceAndroid::loadInterstitialAD() { SDKCall("loadInterstitialAd"_java); }

void ZRGNativeInterfaceAndroid::pushMsg() { SDKCall("pushMsg"_java); }

void ZRGNativeInterfaceAndroid::loadRewardAD() { SDKCall("loadRewardAd"_java); }

void ZRGNativeInterfaceAndroid::SetEngineSDKVersion(const std::string& sdkVersion) {
    // The first argument is a fixed text, the same for each caller; only the version varies.
    SDKCall("setWrapperVersions"_java, {"boxfight", sdkVersion});
}

bool ZRGNativeInterfaceAndroid::showPictureCross() { return SDKCall<bool>("showPictureCross"_java); }

void ZRGNativeInterfaceAndroid::SetFunctionSwitchCalllback(
    const std::vector<FunctionType>& _functionKeys,
    std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) {
    // The keys travel as one joined text, and the callback goes in the same call, so keys and
    // listener cannot be registered separately.
    SDKCall("setFunctionSwitchKeys"_java,
            {JoinFunctionKeys(_functionKeys), std::move(_functionSwitchCalllback)});
}

void ZRGNativeInterfaceAndroid::onEvent(const std::string& _eventName) {
    SDKCall("onEvent"_java, {_eventName});
}

void ZRGNativeInterfaceAndroid::LevelStart(const std::string& _levelId) {
    SDKCall("levelStart"_java, {_levelId});
}

bool ZRGNativeInterfaceAndroid::GetConfigBool(const std::string& _key, bool _default) {
    LogConfigQuery("GetConfBool:", _key, ZRGEnumText::Bool(_default));
    // The default is sent along for the SDK to use. If the call itself fails the answer is false,
    // even for a default of true.
    return SDKCall<bool>("getConfigBool"_java, {_key, _default});
}

void ZRGNativeInterfaceAndroid::SetSegment(SegmentType) {}

bool ZRGNativeInterfaceAndroid::IsReadyNativeAd() { return SDKCall<bool>("isNativeReady"_java); }

void ZRGNativeInterfaceAndroid::openWebUrl(const std::string& _url) { SDKCall("openWebUrl"_java, {_url}); }

void ZRGNativeInterfaceAndroid::hideBannerAd() { SDKCall("hideBannerAd"_java); }

void ZRGNativeInterfaceAndroid::toast(const std::string& _content) { SDKCall("popupToast"_java, {_content}); }

void ZRGNativeInterfaceAndroid::RegistAPNS() {}

void ZRGNativeInterfaceAndroid::shake(std::int32_t _shakeType, float _intensity) {
    // The value crosses as a 64-bit integer, the type ShakeValue returns. Kind 0 at intensity 1
    // sends 10.
    SDKCall("shake"_java, {ShakeValue(_shakeType, _intensity)});
}

void ZRGNativeInterfaceAndroid::showInterstitialAd(const std::string& _adPos, IVADType ivType) {
    SDKCall("showInterstitialAd"_java, {_adPos, Int(ivType)});
}

bool ZRGNativeInterfaceAndroid::showMoreGameIcon() { return SDKCall<bool>("showMoreGameIcon"_java); }

// Sends neither a position nor an advert type, unlike the overload above.
void ZRGNativeInterfaceAndroid::showInterstitialAd() { SDKCall("showInterstitialAd"_java); }

void ZRGNativeInterfaceAndroid::SetUserSourceCallback(
    std::shared_ptr<AndroidZRGUserSourceCalllback> _userSourceCallback) {
    SDKCall("setUserSource"_java, {std::move(_userSourceCallback)});
}

std::optional<std::string> ZRGNativeInterfaceAndroid::GetChannel() {
    return SDKCall<std::optional<std::string>>("getChannel"_java);
}

void ZRGNativeInterfaceAndroid::RemoveNotification(const std::string& notiId) {
    SDKCall("removeNotification"_java, {notiId});
}

void ZRGNativeInterfaceAndroid::ShareTxt(const std::string& _shareTxt) {
    SDKCall("shareWithText"_java, {_shareTxt});
}

void ZRGNativeInterfaceAndroid::RemoveAllNotifications() { SDKCall("removeAllNotifications"_java); }

std::int32_t ZRGNativeInterfaceAndroid::GetConfigInt(const std::string& _key, std::int32_t _default) {
    LogConfigQuery("GetConfInt:", _key, std::to_string(_default));
    // A failed call answers 0, which a caller cannot tell from a configured 0.
    return SDKCall<std::int32_t>("getConfigInt"_java, {_key, _default});
}

void ZRGNativeInterfaceAndroid::OpenPrivacyURL() { SDKCall("openPrivacy"_java); }

bool ZRGNativeInterfaceAndroid::isRewardAdReady() { return SDKCall<bool>("isRewardAdReady"_java); }

void ZRGNativeInterfaceAndroid::removeMoreGameIcon() { SDKCall("removeMoreGameIcon"_java); }

void ZRGNativeInterfaceAndroid::setVideoAdCallback(
    std::shared_ptr<AndroidInterADZRGAdCallback> _videoCallback) {
    SDKCall("setVideoAdCallback"_java, {std::move(_videoCallback)});
}

bool ZRGNativeInterfaceAndroid::IsDebugMode() { return false; }

// Listeners for video adverts, user source and function switches are not registered here; they are
// sent only when their own setters are called. Each run creates new listener objects.
void ZRGNativeInterfaceAndroid::Init(ZRGAction _initCallback) {
    // Every listener is in place before the SDK is asked to start; each step stands alone, so a
    // failed registration does not stop the later ones.
    ZRGDebugger::LogDebug("Init starting");
    // The qualified name calls the base step; an unqualified Init would call this function again
    // without end. It comes first because the callback has to be stored before the SDK can answer
    // the start call.
    ZRGNativeInterface::Init(std::move(_initCallback));
    ZRGDebugger::LogDebug("Version sent.");
    SetBannerAdCallback(std::make_shared<AndroidBannerADZRGAdCallback>());
    ZRGDebugger::LogDebug("Banner listener is set.");
    setInterstitalAdCallback(std::make_shared<AndroidInterADZRGAdCallback>());
    ZRGDebugger::LogDebug("Inter. listener is set.");
    SetRewardAdCallback(std::make_shared<AndroidRewardADZRGAdCallback>());
    ZRGDebugger::LogDebug("Reward listener is set.");
    SetSDKCommonCallback(std::make_shared<AndroidZRGCommonCalllback>());
    ZRGDebugger::LogDebug("Common listener is set.");
    // This must stay the last SDK call here: once the SDK starts, it may use the listeners
    // registered above.
    SDKCall("init"_java, {std::make_shared<AndroidProxyCallback>()});
    // Like the lines before it, this marks that the step was reached. A failed call has its own
    // line in the error log.
    ZRGDebugger::LogDebug("Init is sent.");
}

void ZRGNativeInterfaceAndroid::cancelShake() { SDKCall("cancelShake"_java); }

void ZRGNativeInterfaceAndroid::Review() { SDKCall("review"_java); }

void ZRGNativeInterfaceAndroid::dialogTips(const std::string& _titleStr, const std::string&) {
    // Uses the same Java method as toast, so the title looks like any other toast.
    SDKCall("popupToast"_java, {_titleStr});
}

void ZRGNativeInterfaceAndroid::OpenPolicyPop() { SDKCall("showPrivacyPolicy"_java); }

void ZRGNativeInterfaceAndroid::LevelEnd(const std::string& _levelId, StageResult _stageResult) {
    SDKCall("levelEnd"_java, {_levelId, Int(_stageResult)});
}

bool ZRGNativeInterfaceAndroid::isBannerAdReady() { return SDKCall<bool>("isBannerAdReady"_java); }

void ZRGNativeInterfaceAndroid::RegistNotification(const std::string& notiId, const std::string& body,
                                                   const std::string& fireDate, std::int32_t badge,
                                                   const std::string& title, const std::string& subTitle) {
    // Five of the six arguments are text, so swapping two of them would still compile. The order
    // is id, body, date, badge, title, subtitle, and the date is passed on as given, without
    // parsing.
    SDKCall("registNotification"_java, {notiId, body, fireDate, badge, title, subTitle});
}

void ZRGNativeInterfaceAndroid::LogTrackingEvent(TrackingEventType _eventType) {
    SDKCall("logTrackingEvent"_java, {Int(_eventType)});
}

void ZRGNativeInterfaceAndroid::removePictureCross() { SDKCall("removePictureCross"_java); }

void ZRGNativeInterfaceAndroid::loadVideoAD() { SDKCall("loadVideoAd"_java); }

}  // namespace zrg
