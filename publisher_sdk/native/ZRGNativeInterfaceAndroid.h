#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/java/JavaObject.h"
#include "publisher_sdk/native/ZRGNativeInterface.h"

namespace zrg {

/// The native interface over the publisher's Android SDK: each operation is one instance call
/// on the SDK's Java object through the Java bridge. A failed call (no SDK object, no such
/// method, a Java exception, an answer of another kind) is written to the engine's error log
/// and answered neutrally; it never reaches the caller.
class ZRGNativeInterfaceAndroid final : public ZRGNativeInterface {
public:
    /// The SDK's entry class and its static getter of the one SDK object.
    static constexpr const char* kEntryClass = "com.zanro.sdk.ZanroService";
    static constexpr const char* kInstanceGetter = "getInstance";

    /// Binds to the SDK's Java object from the entry class's getter. Throws platform::JavaError
    /// when the entry class or its getter fails.
    ZRGNativeInterfaceAndroid();
    /// Binds to the given SDK object; with a null one (a getter that answered null) every call
    /// fails neutrally.
    explicit ZRGNativeInterfaceAndroid(platform::JavaObject sdkObject);

    /// The vibration value the SDK gets: trunc((kind + 1) * intensity * 10) + 20 * kind * kind,
    /// in 32-bit arithmetic (the product clamped to the 32-bit range), widened to 64 bits.
    static std::int64_t ShakeValue(std::int32_t shakeType, float intensity);
    /// The SDK's banner position code: 1 for the top, 2 for anything else.
    static std::int32_t BannerCode(ZRGBannerAlign pos);
    /// The keys' member names joined by "," (no separator at either end).
    static std::string JoinFunctionKeys(const std::vector<FunctionType>& keys);

    /// The advert area the SDK gets: x, y of the top-left corner measured from the top-left of
    /// the screen, then width and height. [Units: px]
    struct NativeArea {
        float x, y, width, height;
    };
    static NativeArea NativeAreaOf(const platform::RectTransform& pRect, const platform::Camera* pCam);

    // See ZRGNativeInterface, in its order.
    void SetUserSourceCallback(
        std::shared_ptr<AndroidZRGUserSourceCalllbackWithCampaignName> _userSourceCallback) override;
    void showRewardAd(const std::string& _adPos, std::int32_t _itemCount,
                      const ZRGTextMap& _extraEvent) override;
    void showRewardAd(const std::string& _adPos, std::int32_t _itemCount) override;
    std::optional<std::string> GetConfigString(const std::string& _key,
                                               const std::optional<std::string>& _default) override;
    void onEvent(const std::string& _eventName, const std::string& _key01, const std::string& _value01,
                 const std::string& _key02, const std::string& _value02) override;
    void RemoveNativeAd() override;
    void OpenUserTermURL() override;
    void ShowNativeAd(const platform::RectTransform& pRect, const platform::Camera* pCam,
                      const std::string& pAdPos) override;
    void showVideoAd(const std::string& _adPos, std::int32_t _itemCount) override;
    void OpenMoreGame() override;
    void onEvent(const std::string& _eventName, const std::string& _key01,
                 const std::string& _value01) override;
    bool isVideoAdReady() override;
    void SetLogEnable(bool _enable) override;
    void showBannerAd(ZRGBannerAlign _pos) override;
    void onEvent(const std::string& _eventName, const ZRGTextMap& _keyValues) override;
    bool isInterstitialAdReady() override;
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADZRGAdCallback> _bannerCallback) override;
    void SetShowSDKToast(bool _useSDKToast) override;
    void SetSDKCommonCallback(std::shared_ptr<AndroidZRGCommonCalllback> _commonCallback) override;
    void openUrlBrowser(const std::string& _url) override;
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADZRGAdCallback> _rewardCallback) override;
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADZRGAdCallback> _interCallback) override;
    void loadInterstitialAD() override;
    void pushMsg() override;
    void loadRewardAD() override;
    void SetEngineSDKVersion(const std::string& sdkVersion) override;
    bool showPictureCross() override;
    void SetFunctionSwitchCalllback(
        const std::vector<FunctionType>& _functionKeys,
        std::shared_ptr<AndroidFunctionSwitchCalllback> _functionSwitchCalllback) override;
    void onEvent(const std::string& _eventName) override;
    void LevelStart(const std::string& _levelId) override;
    bool GetConfigBool(const std::string& _key, bool _default) override;
    /// Segments are not sent on Android.
    void SetSegment(SegmentType type) override;
    bool IsReadyNativeAd() override;
    void openWebUrl(const std::string& _url) override;
    void hideBannerAd() override;
    void toast(const std::string& _content) override;
    /// Push registration is not an Android call.
    void RegistAPNS() override;
    void shake(std::int32_t _shakeType, float _intensity) override;
    void showInterstitialAd(const std::string& _adPos, IVADType ivType) override;
    bool showMoreGameIcon() override;
    void showInterstitialAd() override;
    void SetUserSourceCallback(std::shared_ptr<AndroidZRGUserSourceCalllback> _userSourceCallback) override;
    std::optional<std::string> GetChannel() override;
    void RemoveNotification(const std::string& notiId) override;
    void ShareTxt(const std::string& _shareTxt) override;
    void RemoveAllNotifications() override;
    std::int32_t GetConfigInt(const std::string& _key, std::int32_t _default) override;
    void OpenPrivacyURL() override;
    bool isRewardAdReady() override;
    void removeMoreGameIcon() override;
    void setVideoAdCallback(std::shared_ptr<AndroidInterADZRGAdCallback> _videoCallback) override;
    /// Android builds are never in debug mode: false, with no Java call.
    bool IsDebugMode() override;
    /// Registers the four listeners, then starts the SDK with a new init listener.
    void Init(ZRGAction _initCallback) override;
    void cancelShake() override;
    void Review() override;
    /// Shows the title as a toast; the SDK has no dialog, so the content is not sent.
    void dialogTips(const std::string& _titleStr, const std::string& _contentStr) override;
    void OpenPolicyPop() override;
    void LevelEnd(const std::string& _levelId, StageResult _stageResult) override;
    bool isBannerAdReady() override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            std::int32_t badge, const std::string& title,
                            const std::string& subTitle) override;
    void LogTrackingEvent(TrackingEventType _eventType) override;
    void removePictureCross() override;
    void loadVideoAD() override;

private:
    /// One guarded call on the SDK object through the site of its method name ("name"_java),
    /// which keeps the resolved method; R is void, bool, std::int32_t or optional text.
    template <class R = void>
    R SDKCall(const platform::JavaCallSite& site, std::initializer_list<platform::JavaValue> args = {}) const;

    const platform::JavaObject sdkJavaObject;
};

}  // namespace zrg
