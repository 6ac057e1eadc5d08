#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/PreferenceStore.h"
#include "publisher_sdk/facade/IZRGSDK.h"
#include "publisher_sdk/facade/ZRGSingleton.h"

namespace zrg {

/// The game's one door into the publisher's services, reached through Instance (a hidden scene
/// object that survives scene loads). Forwards to its IZRGSDK implementation and adds the
/// once-only start-up with the login count, the level-pass count, the SDK toast switch of
/// rewarded adverts, the log switch and the review check. The counters live in the preference
/// store. Main thread only.
class ZRGSDKManager final : public ZRGSingleton<ZRGSDKManager> {
public:
    ZRGSDKManager() = default;
    /// A copy gets its own implementation when it wakes.
    ZRGSDKManager(const ZRGSDKManager& other) : ZRGSingleton(other) {}

    /// Starts the SDK once per process; `_initCallback` runs once on the main thread when the
    /// SDK has answered, success or failure. A later call does nothing (its callback never
    /// runs) once a start-up went through. When the SDK is missing from the process, the callback
    /// still runs (next frame) as for a failed start-up, and the next call tries again; one error
    /// line says the services are missing, once (ZRGSDKNative).
    void InitSDK(ZRGAction _initCallback);
    /// Focus changes, on the main thread (true = focus back); kept until replaced.
    void SetGameFocusListener(ZRGBoolAction _gameFocusAction);
    void SetRewardClickListener(ZRGAction _clickCallback);
    AppChannel GetChannel();
    void RemoveNative();
    bool IsReadyNativeAd();
    void ShowNative(const platform::RectTransform& pRect, const platform::Camera* pCam,
                    const std::string& pAdPos);
    void ShowBanner(ZRGBannerAlign _bannerAlign);
    void HideBanner();
    /// `_callback` (may be empty) runs once on the main thread when the advert closed or could
    /// not show.
    void ShowInterstitialAd(ZRGIVAdPositionName _adPos, ZRGAction _callback, IVADType ivType);
    /// Sets the SDK's own toast switch, then asks for a rewarded video. On the main thread,
    /// `_rewardCallback` gets the reward flag once, or `_showFailedCallback` runs once.
    void ShowRewardAd(ZRGRVPositionName _adPos, ZRGBoolAction _rewardCallback, ZRGAction _showFailedCallback,
                      bool showSDKToast);
    bool IsReadyRewardAd();
    bool IsReadyInterstitialAd();
    void LogEvent(const std::string& _eventSort);
    void LogEvent(const std::string& _eventSort, const std::string& _key, const std::string& _value);
    void LogEvent(const std::string& _eventSort, const std::string& _key01, const std::string& _value01,
                  const std::string& _key02, const std::string& _value02);
    void LogEvent(const std::string& _eventSort, const ZRGTextMap& _eventDic);
    /// Reports the level (sent as decimal text).
    void LevelStart(std::int32_t _level);
    void LevelStart(const std::string& _level);
    /// Reports the level's end (sent as decimal text); a StageSucc raises the pass count.
    /// Always true.
    bool LevelEnd(std::int32_t _level, StageResult _stageResult);
    bool LevelEnd(const std::string& _level, StageResult _stageResult);
    void LogRewardAdBtnShow(const std::string& _pos);
    std::optional<std::string> GetConfigStr(ZRGParamKey _key);
    std::int32_t GetConfigInt(ZRGParamKey _key);
    bool GetConfigBool(ZRGParamKey _key);
    void Review();
    void OpenMoreGame();
    void OpenUrlByBrowser(const std::string& _url);
    void OpenPolicyPop();
    void Toast(const std::string& text);
    /// Vibrates: `_shakeType` is the kind (the game uses 0 and 1), `_intensity` its strength.
    void Shake(std::int32_t _shakeType, float _intensity);
    /// The user-source callbacks run once, on the SDK's thread.
    void SetUserSourceListener(ZRGUserSourceAction _userSourceAction);
    void SetUserSourceListener(ZRGUserSourceCampaignAction _userSourceAction);
    /// Runs on the SDK's thread for each key it reports; kept until replaced.
    void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                   ZRGFunctionSwitchAction _functionSwitchCallback);
    /// Runs once, on the SDK's thread.
    void SetZRGCommonCallback(ZRGCommonAction _commonCallbackAction);
    /// Switches the bridge's debug lines at once, then tells the SDK.
    void SetLogEnable(bool _enable);
    void Share(const std::string& shareText);
    bool showPictureCross();
    void removePictureCross();
    bool showMoreGameIcon();
    void removeMoreGameIcon();
    void RegistAPNS();
    void RegistNotification(const std::string& notiId, const std::string& body, const std::string& fireDate,
                            std::int32_t badge, const std::string& title, const std::string& subTitle);
    void RemoveAllNotifications();
    void RemoveNotification(const std::string& notiId);
    bool IsDebugMode();
    void SetSegment(SegmentType type);

    /// The review prompt check: shows the prompt once, on the first login at
    /// StaticOtherConfig::FirstLoginReviewLevel or on a later login at LaterLoginReviewLevel.
    /// True when it showed it. Nothing calls it yet.
    bool CheckReviewPop(std::int32_t pLevel);

    /// The process's preference store that keeps the counters (in the persistent data folder).
    /// A file whose counters are not integers within their limits is damaged. Main thread only.
    static platform::PreferenceStore& Preferences();
    /// Preference keys of the stored counters: logins and levels passed
    /// [Limit: 0..kMaxCount], and whether the review prompt showed [Limit: 0..1].
    static constexpr const char* kLoginCountKey = "ZRGLoginCnt";
    static constexpr const char* kPassCountKey = "ZRGPassCnt";
    static constexpr const char* kReviewShownKey = "ZRGReviewIsShown";
    /// A count stops here: a billion logins or levels, far from overflowing when raised.
    static constexpr int kMaxCount = 1'000'000'000;
    /// The counters' limits, which the preference file must keep.
    static constexpr platform::PreferenceStore::IntEntry kCounterEntries[] = {
        {kLoginCountKey, 0, kMaxCount}, {kPassCountKey, 0, kMaxCount}, {kReviewShownKey, 0, 1}};

    /// Saves the preferences when they changed during the frame, so that a killed game keeps
    /// its counters; a failure is logged. See Behaviour::LateUpdate.
    void LateUpdate() override;

protected:
    // See ZRGSingleton::OnInstanceCreate.
    void OnInstanceCreate() override;

private:
    bool mIsSDKInited = false;
    std::unique_ptr<IZRGSDK> mSDK;
};

}  // namespace zrg
