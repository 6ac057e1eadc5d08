/*
 * Every show request, whatever its arguments, ends in one of two callback slots, reached through a
 * task posted to the main-thread dispatcher. The slot is looked up when that task runs, not when
 * the advert is requested.
 */
#include "publisher_sdk/native/ZRGNativeInterfaceWithoutSDK.h"

#include "platform/threading/MainThreadDispatcher.h"

namespace zrg {
namespace {

// RunOnce empties the slot, so two requests made before the task runs share one stored callback.
void AnswerRewardedCannotShow() {
    platform::MainThreadDispatcher::Instance().Post([] { ZRGSDKCallback::showFailedCallback.RunOnce(); });
}

// An interstitial has no failure slot of its own: this one also reports closing.
void AnswerInterstitialCannotShow() {
    platform::MainThreadDispatcher::Instance().Post([] { ZRGSDKCallback::interstitialCallback.RunOnce(); });
}

}  // namespace

void ZRGNativeInterfaceWithoutSDK::showRewardAd(const std::string&, std::int32_t, const ZRGTextMap&) {
    AnswerRewardedCannotShow();
}

void ZRGNativeInterfaceWithoutSDK::showRewardAd(const std::string&, std::int32_t) {
    AnswerRewardedCannotShow();
}

void ZRGNativeInterfaceWithoutSDK::showInterstitialAd(const std::string&, IVADType) {
    AnswerInterstitialCannotShow();
}

void ZRGNativeInterfaceWithoutSDK::showInterstitialAd() { AnswerInterstitialCannotShow(); }

}  // namespace zrg
