/*
 * Ends an interstitial by posting the registered callback to the main thread, after a close as
 * well as after a show failure. A load failure is just logged and leaves the callback registered.
 */
#include "publisher_sdk/native/AndroidInterADZRGAdCallback.h"

#include "platform/threading/MainThreadDispatcher.h"
#include "publisher_sdk/enums/ZRGEnums.h"
#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

namespace {

using Action = platform::MainThreadDispatcher::Action;

// Made once and posted again for every report.
const Action& RunInterstitial() {
    static const Action action = [] { ZRGSDKCallback::interstitialCallback.RunOnce(); };
    return action;
}

const char* ShowFailText(std::int32_t code) {
    // A code that matches neither named member takes the default text.
    switch (static_cast<AdShowFailCodeType>(code)) {
        case AdShowFailCodeType::AdIsReadyCannotShow: return "The advert is ready but cannot show.";
        case AdShowFailCodeType::AdIsNotReady: return "The advert is not yet ready. ";
        default: return "The advert failed to be shown. ";
    }
}

}  // namespace

void AndroidInterADZRGAdCallback::onLoadFail(std::int32_t, const std::string&) {
    ZRGDebugger::LogDebug("onLoadFail");
}

void AndroidInterADZRGAdCallback::onShowFail(std::int32_t code, const std::string&) {
    ZRGDebugger::LogDebug("onShowFail");
    ZRGDebugger::LogDebug(ShowFailText(code));
    // If onClosed follows this failure, two runs are posted; the first empties the slot and the
    // second does nothing, unless a callback was stored in between.
    platform::MainThreadDispatcher::Instance().Post(RunInterstitial());
}

void AndroidInterADZRGAdCallback::onClosed() {
    ZRGAdvertListenerProxy::onClosed();
    platform::MainThreadDispatcher::Instance().Post(RunInterstitial());
}

}  // namespace zrg
