#include "publisher_sdk/native/AndroidBannerADZRGAdCallback.h"

#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGListenerLog.h"

namespace zrg {

AndroidBannerADZRGAdCallback::AndroidBannerADZRGAdCallback() : ZRGListenerProxy(kJavaInterface) {
    Bind("onLoaded", &AndroidBannerADZRGAdCallback::onLoaded);
    Bind("onLoadFail", &AndroidBannerADZRGAdCallback::onLoadFail);
    Bind("onShow", &AndroidBannerADZRGAdCallback::onShow);
    Bind("onShowFail", &AndroidBannerADZRGAdCallback::onShowFail);
    Bind("onClicked", &AndroidBannerADZRGAdCallback::onClicked);
    Bind("onSkip", &AndroidBannerADZRGAdCallback::onSkip);
    Bind("onClosed", &AndroidBannerADZRGAdCallback::onClosed);
}

void AndroidBannerADZRGAdCallback::onLoaded() { ZRGDebugger::LogDebug(kLoadedText); }

void AndroidBannerADZRGAdCallback::onLoadFail(std::int32_t code, const std::string& msg) {
    ZRGListenerLog::CodeAndMessage("Banner onLoadFail: ", code, msg);
}

void AndroidBannerADZRGAdCallback::onShow() { ZRGDebugger::LogDebug(kShowText); }

void AndroidBannerADZRGAdCallback::onShowFail(std::int32_t code, const std::string& msg) {
    ZRGListenerLog::CodeAndMessage("Banner onShowFail: ", code, msg);
}

void AndroidBannerADZRGAdCallback::onClicked() { ZRGDebugger::LogDebug(kClickedText); }

void AndroidBannerADZRGAdCallback::onSkip() { ZRGDebugger::LogDebug(kSkipText); }

void AndroidBannerADZRGAdCallback::onClosed() { ZRGDebugger::LogDebug(kClosedText); }

}  // namespace zrg
