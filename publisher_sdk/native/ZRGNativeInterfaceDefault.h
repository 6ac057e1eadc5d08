/*
 * Fills the bridge's place with operations that do nothing or answer at once from a constant or
 * from their own argument. It adds no state, so operations may come in any order and a query's
 * answer never depends on earlier calls. Control goes back to the caller's code in one place only,
 * the callback given to Init. Operations that have a body in the base class are overridden as
 * well, so their callbacks are not stored.
 */
#pragma once

#include "publisher_sdk/native/ZRGNativeInterface.h"

namespace zrg {

/// The native interface of a system without the publisher's SDK: every operation answers at
/// once, with no Java call, no log line and no registry write. Init runs its callback at once;
/// queries answer false, the given default (integer, text) or the empty channel; listener
/// proxies are dropped, so nothing that waits on the registry is ever answered.
class ZRGNativeInterfaceDefault : public ZRGNativeInterface {
public:
    // Makes construction public, since the base constructor is protected. Copying stays impossible
    // because the base deletes it.
    ZRGNativeInterfaceDefault() = default;

    void SetUserSourceCallback(std::shared_ptr<AndroidZRGUserSourceCalllbackWithCampaignName>) override {}
    void showRewardAd(const std::string&, std::int32_t, const ZRGTextMap&) override {}
    void showRewardAd(const std::string&, std::int32_t) override {}
    // Replaces the base version, which would keep the callback; here it is dropped and will not
    // run.
    void SetRewardClickListener(ZRGAction) override {}
    std::optional<std::string> GetConfigString(const std::string&,
                                               const std::optional<std::string>& _default) override {
        // A missing default stays missing, so a caller that passes none must be ready for no text.
        return _default;
    }
    void onEvent(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
    void SetGameFocusListener(ZRGBoolAction) override {}
    void RemoveNativeAd() override {}
    void OpenUserTermURL() override {}
    // Neither the rect nor the camera is read, so no screen position is worked out.
    void ShowNativeAd(const platform::RectTransform&, const platform::Camera*, const std::string&) override {}
    void showVideoAd(const std::string&, std::int32_t) override {}
    void OpenMoreGame() override {}
    void onEvent(const std::string&, const std::string&, const std::string&) override {}
    // Stays false even after loadVideoAD, so code that waits for true would wait forever.
    bool isVideoAdReady() override { return false; }
    void SetLogEnable(bool) override {}
    void showBannerAd(ZRGBannerAlign) override {}
    void onEvent(const std::string&, const ZRGTextMap&) override {}
    bool isInterstitialAdReady() override { return false; }
    // The listener arrives by value and is released on return; if the caller kept no other owner,
    // it is destroyed then.
    void SetBannerAdCallback(std::shared_ptr<AndroidBannerADZRGAdCallback>) override {}
    void SetShowSDKToast(bool) override {}
    void SetSDKCommonCallback(std::shared_ptr<AndroidZRGCommonCalllback>) override {}
    void openUrlBrowser(const std::string&) override {}
    void SetRewardAdCallback(std::shared_ptr<AndroidRewardADZRGAdCallback>) override {}
    void setInterstitalAdCallback(std::shared_ptr<AndroidInterADZRGAdCallback>) override {}
    void loadInterstitialAD() override {}
    void pushMsg() override {}
    void loadRewardAD() override {}
    void SetEngineSDKVersion(const std::string&) override {}
    bool showPictureCross() override { return false; }
    void SetFunctionSwitchCalllback(const std::vector<FunctionType>&,
                                    std::shared_ptr<AndroidFunctionSwitchCalllback>) override {}
    void onEvent(const std::string&) override {}
    void LevelStart(const std::string&) override {}
    // Ignores the default, unlike the integer and text queries: a default of true still answers
    // false.
    bool GetConfigBool(const std::string&, bool) override { return false; }
    void SetSegment(SegmentType) override {}
    bool IsReadyNativeAd() override { return false; }
    void openWebUrl(const std::string&) override {}
    void hideBannerAd() override {}
    void toast(const std::string&) override {}
    void RegistAPNS() override {}
    void shake(std::int32_t, float) override {}
    void showInterstitialAd(const std::string&, IVADType) override {}
    bool showMoreGameIcon() override { return false; }
    void showInterstitialAd() override {}
    void SetUserSourceCallback(std::shared_ptr<AndroidZRGUserSourceCalllback>) override {}
    // The optional holds a text, so has_value() is true here, while a failed call in the Android
    // implementation gives an optional without one.
    std::optional<std::string> GetChannel() override { return std::string(); }
    void RemoveNotification(const std::string&) override {}
    void ShareTxt(const std::string&) override {}
    void RemoveAllNotifications() override {}
    // With no configuration to ask, a default of 5 answers 5 for any key.
    std::int32_t GetConfigInt(const std::string&, std::int32_t _default) override { return _default; }
    void OpenPrivacyURL() override {}
    bool isRewardAdReady() override { return false; }
    void removeMoreGameIcon() override {}
    void setVideoAdCallback(std::shared_ptr<AndroidInterADZRGAdCallback>) override {}
    bool IsDebugMode() override { return false; }
    // Does not call the base Init, so the callback is not stored and no version is reported. The
    // callback runs before Init returns, so whatever it relies on must be set up before Init is
    // called.
    void Init(ZRGAction _initCallback) override {
        // An empty callback is skipped, so Init may be called without one. An exception thrown by
        // the callback passes straight to Init's caller.
        if (_initCallback) _initCallback();
    }
    void cancelShake() override {}
    void Review() override {}
    void dialogTips(const std::string&, const std::string&) override {}
    void OpenPolicyPop() override {}
    void LevelEnd(const std::string&, StageResult) override {}
    bool isBannerAdReady() override { return false; }
    void RegistNotification(const std::string&, const std::string&, const std::string&, std::int32_t,
                            const std::string&, const std::string&) override {}
    void LogTrackingEvent(TrackingEventType) override {}
    void removePictureCross() override {}
    void loadVideoAD() override {}
};

}  // namespace zrg
