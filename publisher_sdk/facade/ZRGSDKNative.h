#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "publisher_sdk/facade/IZRGSDK.h"

namespace zrg {

/// The one implementation of IZRGSDK: writes each operation's debug line, stores callbacks in
/// the registry before the call that will be answered, turns placements, levels and keys into
/// the texts the SDK expects, keeps the local configuration defaults, and passes each request
/// to ZRGNativeInterface::Instance, fetched afresh at every call.
///
/// When the native interface cannot be created (no SDK in the process), one error line says that
/// the publisher's services are missing; InitSDK throws to its caller, so that start-up can be
/// tried again, and every other operation is answered at once without the SDK (ZRGNativeInterface-
/// WithoutSDK), with no new attempt until a start-up succeeds, so the game plays on.
class ZRGSDKNative final : public IZRGSDK {
public:
    ZRGSDKNative() = default;

    // See IZRGSDK, in its order.
    /// Copies the local defaults, then starts the native SDK. Throws when the native interface
    /// cannot be created (the defaults stay copied).
    void InitSDK(ZRGAction _initCallback) override;
    void SetGameFocusListener(ZRGBoolAction _gameFocusAction) override;
    void SetRewardClickListener(ZRGAction _rewardClickAction) override;
    /// The channel text read as a member name or number; AppChannel::None when there is none.
    AppChannel GetChannel() override;
    void RemoveNativeAd() override;
    bool IsReadyNativeAd() override;
    void ShowNativeAd(const platform::RectTransform& pRect, const platform::Camera* pCam,
                      const std::string& pAdPos) override;
    void ShowBanner(ZRGBannerAlign _bannerAlign) override;
    void HideBanner() override;
    void ShowInterstitialAd(ZRGIVAdPositionName _adPos, ZRGAction _callback, IVADType ivType) override;
    void ShowRewardAd(ZRGRVPositionName _adPos, ZRGBoolAction _rewardCallback,
                      ZRGAction _showFailedCallback) override;
    void SetShowSDKToast(bool _useSDKToast) override;
    bool IsReadyRewardAd() override;
    bool IsReadyInterstitialAd() override;
    void LogEvent(const std::string& _eventSort) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value) override;
    void LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                  const std::string& _key02, const std::string& _value02) override;
    void LogEvent(const std::string& _eventSort, const ZRGTextMap& _eventDic) override;
    void LevelStart(std::int32_t _level) override;
    void LevelStart(const std::string& _level) override;
    /// Always true.
    bool LevelEnd(std::int32_t _level, StageResult _stageResult) override;
    /// Always true.
    bool LevelEnd(const std::string& _level, StageResult _stageResult) override;
    void LogRewardAdBtnShow(const std::string& _pos) override;
    std::optional<std::string> GetConfigStr(const std::string& _key) override;
    std::int32_t GetConfigInt(const std::string& _key) override;
    bool GetConfigBool(const std::string& _key) override;
    void Review() override;
    void OpenPrivacyURL() override;
    void OpenUserTermURL() override;
    void OpenMoreGame() override;
    /// Opens the URL in the system browser itself, not through the SDK.
    void OpenUrlByBrowser(const std::string& _url) override;
    void OpenPolicyPop() override;
    void Toast(const std::string& _text) override;
    void Shake(std::int32_t _shakeType, float _intensity) override;
    void SetUserSourceListener(ZRGUserSourceAction _userSourceAction) override;
    void SetUserSourceListener(ZRGUserSourceCampaignAction _userSourceActionWithCampaignName) override;
    void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                   ZRGFunctionSwitchAction _functionSwitchCallback) override;
    void SetZRGCommonCallback(ZRGCommonAction _commonCallback) override;
    void SetLogEnable(bool _enable) override;
    void ShareTxt(const std::string& _shareTxt) override;
    bool showPictureCross() override;
    void removePictureCross() override;
    bool showMoreGameIcon() override;
    void removeMoreGameIcon() override;
    void RegistAPNS() override;
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            std::int32_t badge, const std::string& title,
                            const std::string& subTitle) override;
    void RemoveAllNotifications() override;
    void RemoveNotification(const std::string& notiId) override;
    bool IsDebugMode() override;
    void SetSegment(SegmentType type) override;

    void LogTrackingEvent(TrackingEventType _eventType);
    void SetEngineSDKVersion(const std::string& sdkVersion);

private:
    void SetOnlineConfigInit();
    std::string GetConfigDefaultValue(const std::string& _key) const;
    /// ZRGNativeInterface::Instance; once it could not be created, the answers without the SDK.
    ZRGNativeInterface& Native();
    /// Creates the native interface; the first failure is said in the error log.
    ZRGNativeInterface& Created();

    /// The local defaults of the remote configuration; empty until InitSDK.
    std::map<std::string, std::int32_t> mConfigDefaults;
    /// The native interface could not be created; only a start-up tries again.
    bool mServicesMissing = false;
};

}  // namespace zrg
