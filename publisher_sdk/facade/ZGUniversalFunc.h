/*
 * Holds one replaceable callback slot per event, shared by the whole process because the slots are
 * static; instances of the component add no state of their own. Code that wants an event assigns a
 * function to its slot, and code that raises the event calls the slot. A slot starts empty, and
 * calling an empty std::function throws std::bad_function_call, so it has to be tested first.
 * Assigning replaces the earlier listener. The slots have no lock, so setting and calling one from
 * different threads needs outside ordering.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"

namespace zrg {

/// A scene component carrying static listener hooks of the SDK's advert, splash and user-source
/// events, for scenes that want to hear them. The bridge itself neither sets nor calls them.
class ZGUniversalFunc final : public platform::Component {
public:
    // A listener stays until it is replaced or set to nullptr, even after the scene that set it is
    // gone; clear it before the objects it captures are destroyed.
    static inline std::function<void()> onSetBannerListener_onAdLoaded;
    static inline std::function<void()> onSetBannerListener_onAdFailedToLoad;
    static inline std::function<void()> onSetBannerListener_onShowSuccess;
    static inline std::function<void()> onSetBannerListener_onClick;
    static inline std::function<void()> onSetBannerListener_onAdClosed;
    static inline std::function<void()> onSetInterstitialListener_onAdLoaded;
    static inline std::function<void()> onSetInterstitialListener_onAdFailedToLoad;
    static inline std::function<void()> onSetInterstitialListener_onShowSuccess;
    static inline std::function<void()> onSetInterstitialListener_onShowFailed;
    static inline std::function<void()> onSetInterstitialListener_onAdClosed;
    static inline std::function<void()> onSetInterstitialListener_onClick;
    // A slot separate from onSetInterstitialListener_onEndPlaying: assigning one leaves the other
    // as it was.
    static inline std::function<void()> onSetIntersititalAdsEndPlaying;
    static inline std::function<void()> onSetInterstitialListener_onFailedToPlay;
    static inline std::function<void()> onSetInterstitialListener_onStartPlayVideo;
    static inline std::function<void()> onSetInterstitialListener_onEndPlaying;
    static inline std::function<void()> onSetNativeListener_onAdLoaded;
    static inline std::function<void()> onSetNativeListener_onAdFailedToLoad;
    static inline std::function<void()> onSetNativeListener_onClick;
    static inline std::function<void()> onSetNativeListener_onShowSuccess;
    static inline std::function<void()> onSetRewardListener_onRewardedVideoAdLoaded;
    static inline std::function<void()> onSetRewardListener_onRewardedVideoAdFailedToLoad;
    static inline std::function<void()> onSetRewardListener_onRewardedVideoStarted;
    // Takes a text, unlike the other reward hooks, so its listener must accept a const
    // std::string&.
    static inline std::function<void(const std::string&)> onSetRewardListener_onRewardedVideoAdClosed;
    static inline std::function<void()> onSetRewardListener_onRewardedVideoClickAd;
    static inline std::function<void()> onSetRewardListener_onRewardedVideoAdEnd;
    static inline std::function<void()> onSetRewardListener_onRewardedVideoAdPlayFail;
    static inline std::function<void()> onSetRewardListener_onRewarded;
    static inline std::function<void()> onSetSplashListener_onAdLoaded;
    static inline std::function<void()> onSetSplashListener_onAdLoadFail;
    static inline std::function<void()> onSetSplashListener_onAdDidShow;
    static inline std::function<void()> onSetSplashListener_onAdDidClick;
    static inline std::function<void()> onSetSplashListener_onAdDidClose;
    static inline std::function<void()> onSetNativeBannerListener_onAdLoaded;
    static inline std::function<void()> onSetNativeBannerListener_onAdLoadFail;
    static inline std::function<void(const std::string&)> onSetUserSourceListener_onSuccess;
};

}  // namespace zrg
