/*
 * Lists as pure virtual methods what the bridge asks of the SDK, so that ZRGSDKManager can hold an
 * implementation by pointer and forward to it. Requests go down as values, texts and references,
 * and answers that take time come back through the callbacks handed in. The manager has already
 * turned configuration keys and level numbers into text, while advert placements, except the
 * native one, arrive as enumeration members.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "publisher_sdk/enums/ZRGEnums.h"
#include "publisher_sdk/native/ZRGNativeInterface.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

/// The SDK operations the facade reaches through its one implementation (ZRGSDKNative).
/// Callbacks answer later: the init, focus, reward-click, interstitial and rewarded ones on the
/// main thread, the user-source, function-switch and general ones on the SDK's own threads.
class IZRGSDK {
public:
    // Virtual because ZRGSDKManager owns the implementation through a std::unique_ptr to this
    // interface and deletes it from there.
    virtual ~IZRGSDK() = default;

    // May throw a std::exception when the services are missing; the manager then posts the
    // callback itself and stays open for another try. An implementation that throws must therefore
    // not run the callback too, or it would run twice.
    virtual void InitSDK(ZRGAction _initCallback) = 0;
    virtual void SetGameFocusListener(ZRGBoolAction _gameFocusAction) = 0;
    virtual void SetRewardClickListener(ZRGAction _rewardClickAction) = 0;
    virtual AppChannel GetChannel() = 0;
    virtual void RemoveNativeAd() = 0;
    virtual bool IsReadyNativeAd() = 0;
    virtual void ShowNativeAd(const platform::RectTransform& pRect, const platform::Camera* pCam,
                              const std::string& pAdPos) = 0;
    virtual void ShowBanner(ZRGBannerAlign _bannerAlign) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitialAd(ZRGIVAdPositionName _adPos, ZRGAction _callback, IVADType ivType) = 0;
    virtual void ShowRewardAd(ZRGRVPositionName _adPos, ZRGBoolAction _rewardCallback,
                              ZRGAction _showFailedCallback) = 0;
    // A switch of its own rather than an argument of ShowRewardAd; ZRGSDKManager sets it just
    // before each rewarded request.
    virtual void SetShowSDKToast(bool _useSDKToast) = 0;
    virtual bool IsReadyRewardAd() = 0;
    virtual bool IsReadyInterstitialAd() = 0;
    virtual void LogEvent(const std::string& _eventSort) = 0;
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key,
                          const std::string& _value) = 0;
    virtual void LogEvent(const std::string& _eventSort, const std::string& _key01,
                          const std::string& _value01, const std::string& _key02,
                          const std::string& _value02) = 0;
    virtual void LogEvent(const std::string& _eventSort, const ZRGTextMap& _eventDic) = 0;
    // ZRGSDKManager turns a number into text and calls the text overloads of LevelStart and
    // LevelEnd, so a change made only in the number overloads does not reach its callers.
    virtual void LevelStart(std::int32_t _level) = 0;
    virtual void LevelStart(const std::string& _level) = 0;
    virtual bool LevelEnd(std::int32_t _level, StageResult _stageResult) = 0;
    virtual bool LevelEnd(const std::string& _level, StageResult _stageResult) = 0;
    virtual void LogRewardAdBtnShow(const std::string& _pos) = 0;
    // An empty optional can keep a missing value apart from an empty text; the integer and flag
    // readers below have no such mark.
    virtual std::optional<std::string> GetConfigStr(const std::string& _key) = 0;
    virtual std::int32_t GetConfigInt(const std::string& _key) = 0;
    virtual bool GetConfigBool(const std::string& _key) = 0;
    virtual void Review() = 0;
    virtual void OpenPrivacyURL() = 0;
    virtual void OpenUserTermURL() = 0;
    virtual void OpenMoreGame() = 0;
    virtual void OpenUrlByBrowser(const std::string& _url) = 0;
    virtual void OpenPolicyPop() = 0;
    virtual void Toast(const std::string& _text) = 0;
    virtual void Shake(std::int32_t _shakeType, float _intensity) = 0;
    virtual void SetUserSourceListener(ZRGUserSourceAction _userSourceAction) = 0;
    virtual void SetUserSourceListener(ZRGUserSourceCampaignAction _userSourceActionWithCampaignName) = 0;
    // The keys come by reference while the answers come later, so an implementation that needs
    // them after returning must keep a copy.
    virtual void SetFunctionSwitchListener(const std::vector<FunctionType>& _functionKeys,
                                           ZRGFunctionSwitchAction _functionSwitchCallback) = 0;
    virtual void SetZRGCommonCallback(ZRGCommonAction _commonCallback) = 0;
    virtual void SetLogEnable(bool _enable) = 0;
    virtual void ShareTxt(const std::string& _shareTxt) = 0;
    virtual bool showPictureCross() = 0;
    virtual void removePictureCross() = 0;
    virtual bool showMoreGameIcon() = 0;
    virtual void removeMoreGameIcon() = 0;
    virtual void RegistAPNS() = 0;
    virtual void RegistNotification(const std::string& notiId, const std::string& body,
                                    const std::string& fireDate, std::int32_t badge, const std::string& title,
                                    const std::string& subTitle) = 0;
    virtual void RemoveAllNotifications() = 0;
    virtual void RemoveNotification(const std::string& notiId) = 0;
    virtual bool IsDebugMode() = 0;
    virtual void SetSegment(SegmentType type) = 0;
};

}  // namespace zrg
