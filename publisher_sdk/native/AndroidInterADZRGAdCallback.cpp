#include "publisher_sdk/native/AndroidInterADZRGAdCallback.h"

#include "platform/threading/MainThreadDispatcher.h"
#include "publisher_sdk/native/AndroidBannerADZRGAdCallback.h"
#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGEnums.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

namespace {

using Banner = AndroidBannerADZRGAdCallback;
using Action = platform::MainThreadDispatcher::Action;

// Made once and posted again for every report.
const Action& RunInterstitial() {
    static const Action action = [] { ZRGSDKCallback::interstitialCallback.RunOnce(); };
    return action;
}

const char* ShowFailText(std::int32_t code) {
    switch (static_cast<AdShowFailCodeType>(code)) {
        case AdShowFailCodeType::AdIsReadyCannotShow: return "The advert is ready but cannot show.";
        case AdShowFailCodeType::AdIsNotReady: return "The advert is not yet ready. ";
        default: return "The advert failed to be shown. ";
    }
}

}  // namespace

AndroidInterADZRGAdCallback::AndroidInterADZRGAdCallback() : ZRGListenerProxy(kJavaInterface) {
    Bind("onLoaded", &AndroidInterADZRGAdCallback::onLoaded);
    Bind("onLoadFail", &AndroidInterADZRGAdCallback::onLoadFail);
    Bind("onShow", &AndroidInterADZRGAdCallback::onShow);
    Bind("onShowFail", &AndroidInterADZRGAdCallback::onShowFail);
    Bind("onClicked", &AndroidInterADZRGAdCallback::onClicked);
    Bind("onSkip", &AndroidInterADZRGAdCallback::onSkip);
    Bind("onClosed", &AndroidInterADZRGAdCallback::onClosed);
}

void AndroidInterADZRGAdCallback::onLoaded() { ZRGDebugger::LogDebug(Banner::kLoadedText); }

void AndroidInterADZRGAdCallback::onLoadFail(std::int32_t, const std::string&) {
    ZRGDebugger::LogDebug("onLoadFail");
}

void AndroidInterADZRGAdCallback::onShow() { ZRGDebugger::LogDebug(Banner::kShowText); }

void AndroidInterADZRGAdCallback::onShowFail(std::int32_t code, const std::string&) {
    ZRGDebugger::LogDebug("onShowFail");
    ZRGDebugger::LogDebug(ShowFailText(code));
    platform::MainThreadDispatcher::Instance().Post(RunInterstitial());
}

void AndroidInterADZRGAdCallback::onClicked() { ZRGDebugger::LogDebug(Banner::kClickedText); }

void AndroidInterADZRGAdCallback::onSkip() { ZRGDebugger::LogDebug(Banner::kSkipText); }

void AndroidInterADZRGAdCallback::onClosed() {
    ZRGDebugger::LogDebug(Banner::kClosedText);
    platform::MainThreadDispatcher::Instance().Post(RunInterstitial());
}

}  // namespace zrg
