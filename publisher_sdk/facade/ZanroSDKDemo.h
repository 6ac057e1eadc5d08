#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "publisher_sdk/enums/ZRGEnums.h"

namespace zrg {

/// The demo screen of the publisher services: starts the SDK on its first frame, and each
/// button handler exercises one facade operation. Every handler and callback writes its lines
/// to the engine's information log (whatever the bridge's log switch says), so the SDK's
/// answers can be followed there. Handlers run on the main thread.
///
/// The callbacks only write lines and hold no pointer to the screen: the SDK may answer after
/// the screen is gone.
class ZanroSDKDemo final : public platform::Behaviour {
public:
    /// Its rectangle is where the native advert is shown.
    platform::Ref<platform::Image> nativeImage;

    /// Registers the user source, starts the SDK, switches its logging on and registers the
    /// reward-click listener.
    void InitSDK();

    void OnButton_Init();
    void OnButton_SetLogEnable();
    void OnButton_UserSource();
    void OnButton_CommonCallback();
    void OnButton_SetGameFocusListener();
    /// A rewarded video for the double-coin placement, with the SDK's own toast.
    void OnButton_ShowRewardAd();
    void OnButton_ShowInterstitialAd();
    void OnButton_IsReadyIV();
    void OnButton_IsReadyRV();
    void OnButton_ShowBanner();
    void OnButton_HideBanner();
    /// The native advert over nativeImage's rectangle; nothing (but a warning) without one.
    void OnShowNativeAd();
    void OnButton_LevelStart();
    void OnButton_LevelSucc();
    void OnButton_LevelFailed();
    void OnButton_LevelRetry();
    void OnButton_LevelBack();
    /// Four events: by name, with one key, with two keys, with a map.
    void OnButton_LogEventClick();
    void OnButton_GetChannel();
    void OnButton_ReviewBtn();
    void OnButton_OpenPrivacyUrl();
    void OnButton_OpenUserTermBtn();
    void OnButton_OpenMoreGame();
    void OnButton_OpenLocalPush();
    void OnButton_showPictureCross();
    void OnButton_removePictureCross();
    void OnButton_showMoreGameIcon();
    void OnButton_removeMoreGameIcon();
    void OnButton_GetConfigStr() {}
    void OnButton_GetConfigInt() {}
    void OnButton_GetConfigBool() {}

    static void initCallback();
    static void ClickRewardCallback();
    static void OnFunsSwitchCallback(FunctionType type, bool result);
    static void UserSourceResult(bool isOrganic, const std::string& source);
    static void CommonCallbackResult(CommonCallbackCode code, const std::string& msg);
    static void FocusChangeCallback(bool hasFocus);
    static void RewardResult(bool pSucceed);
    static void RvShowFailed();
    static void PauseGame();
    static void ResumeGame();
    static void IVCallback();
    static void IV2Callback();

    /// The level text that OnButton_LevelBack reports.
    static constexpr const char* kBackLevel = "100";

    // See Behaviour::Start: the SDK starts on the first frame.
    void Start() override;
    void VisitRefs(platform::RefVisitor& v) override { v(nativeImage); }
};

}  // namespace zrg
