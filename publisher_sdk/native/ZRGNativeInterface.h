#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/enums/ZRGEnums.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace platform {
class Camera;
class RectTransform;
}  // namespace platform

namespace zrg {

class AndroidBannerADZRGAdCallback;
class AndroidFunctionSwitchCalllback;
class AndroidInterADZRGAdCallback;
class AndroidRewardADZRGAdCallback;
class AndroidZRGCommonCalllback;
class AndroidZRGUserSourceCalllback;
class AndroidZRGUserSourceCalllbackWithCampaignName;

/// Text keys to text values, as event parameters cross to the SDK.
using ZRGTextMap = std::map<std::string, std::string>;

/// The lowest layer of the bridge: one operation per call into the publisher's SDK. Reached
/// through Instance; only ZRGSDKNative calls it. Implementations answer every failure of the
/// SDK neutrally (nothing, false, 0, no text) and never throw out of an operation.
class ZRGNativeInterface {
public:
    /// The bridge object, created on first use: the Android implementation over the Java bridge
    /// (the no-device one in a build without a JDK). A failed creation throws and keeps nothing,
    /// so the next access tries again. Main thread, no lock.
    static ZRGNativeInterface& Instance();

    virtual ~ZRGNativeInterface() = default;
    ZRGNativeInterface(const ZRGNativeInterface&) = delete;
    ZRGNativeInterface& operator=(const ZRGNativeInterface&) = delete;

    /// The bridge layer's own version, reported to the SDK by Init.
    const std::string engineSdkVersion = "1.0.0";

    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidZRGUserSourceCalllbackWithCampaignName> _userSourceCallback) = 0;
    virtual void showRewardAd(const std::string& _adPos, std::int32_t _itemCount,
                              const ZRGTextMap& _extraEvent) = 0;
    virtual void showRewardAd(const std::string& _adPos, std::int32_t _itemCount) = 0;
    /// Stores the kept reward-click callback; no Java call.
    virtual void SetRewardClickListener(ZRGAction _rewardClickAction);
    /// The SDK's value for `_key`; no text on failure (not the default).
    virtual std::optional<std::string> GetConfigString(const std::string& _key,
                                                       const std::optional<std::string>& _default) = 0;
    virtual void onEvent(const std::string& _eventName, const std::string& _key01,
                         const std::string& _value01, const std::string& _key02,
                         const std::string& _value02) = 0;
    /// Stores the kept focus callback; no Java call.
    virtual void SetGameFocusListener(ZRGBoolAction _gameFocusAction);
    virtual void RemoveNativeAd() = 0;
    virtual void OpenUserTermURL() = 0;
    /// Sends the area of `pRect` as the advert's top-left corner, measured from the top-left of
    /// the screen, and its size, in pixels. `pCam` draws the rect's canvas; none for a
    /// screen-overlay canvas, whose world x and y are screen pixels.
    virtual void ShowNativeAd(const platform::RectTransform& pRect, const platform::Camera* pCam,
                              const std::string& pAdPos) = 0;
    virtual void showVideoAd(const std::string& _adPos, std::int32_t _itemCount) = 0;
    virtual void OpenMoreGame() = 0;
    virtual void onEvent(const std::string& _eventName, const std::string& _key01,
                         const std::string& _value01) = 0;
    virtual bool isVideoAdReady() = 0;
    virtual void SetLogEnable(bool _enable) = 0;
    virtual void showBannerAd(ZRGBannerAlign _pos) = 0;
    virtual void onEvent(const std::string& _eventName, const ZRGTextMap& _keyValues) = 0;
    virtual bool isInterstitialAdReady() = 0;
    virtual void SetBannerAdCallback(std::shared_ptr<AndroidBannerADZRGAdCallback> _bannerCallback) = 0;
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;
    virtual void SetSDKCommonCallback(std::shared_ptr<AndroidZRGCommonCalllback> _commonCallback) = 0;
    virtual void openUrlBrowser(const std::string& _url) = 0;
    virtual void SetRewardAdCallback(std::shared_ptr<AndroidRewardADZRGAdCallback> _rewardCallback) = 0;
    virtual void setInterstitalAdCallback(std::shared_ptr<AndroidInterADZRGAdCallback> _interCallback) = 0;
    virtual void loadInterstitialAD() = 0;
    virtual void pushMsg() = 0;
    virtual void loadRewardAD() = 0;
    virtual void SetEngineSDKVersion(const std::string& sdkVersion) = 0;
    virtual bool showPictureCross() = 0;
    /// Sends the keys' member names joined by ",".
    virtual void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& _functionKeys,
        std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) = 0;
    virtual void onEvent(const std::string& _eventName) = 0;
    virtual void LevelStart(const std::string& _levelId) = 0;
    /// The SDK's value for `_key`; false on failure (not the default).
    virtual bool GetConfigBool(const std::string& _key, bool _default) = 0;
    virtual void SetSegment(SegmentType type) = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void openWebUrl(const std::string& _url) = 0;
    virtual void hideBannerAd() = 0;
    virtual void toast(const std::string& _content) = 0;
    virtual void RegistAPNS() = 0;
    /// Vibrates; the SDK gets one value made of the kind and the intensity.
    virtual void shake(std::int32_t _shakeType, float _intensity) = 0;
    virtual void showInterstitialAd(const std::string& _adPos, IVADType ivType) = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual void showInterstitialAd() = 0;
    virtual void SetUserSourceCallback(
        std::shared_ptr<AndroidZRGUserSourceCalllback> _userSourceCallback) = 0;
    /// The distribution channel's text; no text on failure.
    virtual std::optional<std::string> GetChannel() = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual void ShareTxt(const std::string& _shareTxt) = 0;
    virtual void RemoveAllNotifications() = 0;
    /// The SDK's value for `_key`; 0 on failure (not the default).
    virtual std::int32_t GetConfigInt(const std::string& _key, std::int32_t _default) = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual bool isRewardAdReady() = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void setVideoAdCallback(std::shared_ptr<AndroidInterADZRGAdCallback> _videoCallback) = 0;
    virtual bool IsDebugMode() = 0;
    /// Stores the init callback and reports the bridge version; implementations then start
    /// the SDK, whose answer runs the callback once.
    virtual void Init(ZRGAction _initCallback);
    virtual void cancelShake() = 0;
    virtual void Review() = 0;
    virtual void dialogTips(const std::string& _titleStr, const std::string& _contentStr) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void LevelEnd(const std::string& _levelId, StageResult _stageResult) = 0;
    virtual bool isBannerAdReady() = 0;
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, std::int32_t badge, const std::string& title,
                                    const std::string& subTitle) = 0;
    virtual void LogTrackingEvent(TrackingEventType _eventType) = 0;
    virtual void removePictureCross() = 0;
    virtual void loadVideoAD() = 0;

protected:
    ZRGNativeInterface() = default;
};

}  // namespace zrg
