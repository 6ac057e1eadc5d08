/*
 * Logs the rewarded-advert reports and forwards three of them to the callback registry: show
 * failure, reward and click are posted to the main thread, where the slot is read. The other five
 * end at their log line, so a close without a reward report runs no callback. Reward and
 * show-failed callbacks are used up by a run, while the click callback stays for the next click.
 */
#include "publisher_sdk/native/AndroidRewardADZRGAdCallback.h"

#include "platform/threading/MainThreadDispatcher.h"
#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/native/StaticOtherConfig.h"
#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGListenerLog.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

namespace {

using Action = platform::MainThreadDispatcher::Action;

// Made once and posted again for every report.
const Action& RunShowFailed() {
    static const Action action = [] { ZRGSDKCallback::showFailedCallback.RunOnce(); };
    return action;
}

const Action& RunRewardClick() {
    static const Action action = [] { ZRGSDKCallback::rewardClickAction.RunKept(); };
    return action;
}

}  // namespace

AndroidRewardADZRGAdCallback::AndroidRewardADZRGAdCallback() : ZRGListenerProxy(kJavaInterface) {
    Bind("onLoaded", &AndroidRewardADZRGAdCallback::onLoaded);
    Bind("onLoadFail", &AndroidRewardADZRGAdCallback::onLoadFail);
    Bind("onShow", &AndroidRewardADZRGAdCallback::onShow);
    Bind("onShowFail", &AndroidRewardADZRGAdCallback::onShowFail);
    Bind("onReward", &AndroidRewardADZRGAdCallback::onReward);
    Bind("onClicked", &AndroidRewardADZRGAdCallback::onClicked);
    Bind("onSkip", &AndroidRewardADZRGAdCallback::onSkip);
    Bind("onClosed", &AndroidRewardADZRGAdCallback::onClosed);
}

void AndroidRewardADZRGAdCallback::onLoaded() {
    ZRGDebugger::LogDebug("AndroidRewardADZRGAdCallback onLoaded");
}

void AndroidRewardADZRGAdCallback::onLoadFail(std::int32_t code, const std::string& msg) {
    ZRGListenerLog::CodeAndMessage("AndroidRewardADZRGAdCallback onLoadFail, code = ", code, msg);
}

void AndroidRewardADZRGAdCallback::onShow() { ZRGDebugger::LogDebug("AndroidRewardADZRGAdCallback onShow"); }

void AndroidRewardADZRGAdCallback::onShowFail(std::int32_t code, const std::string& msg) {
    ZRGListenerLog::CodeAndMessage("AndroidRewardADZRGAdCallback onShowFail, code = ", code, msg);
    // The code and message stop at the log; the callback runs without arguments. The reward
    // callback sits in a separate slot and stays registered.
    platform::MainThreadDispatcher::Instance().Post(RunShowFailed());
}

// Of the three values, isReward alone reaches the callback. A false flag runs it too, and so uses
// up the registration just as true does.
void AndroidRewardADZRGAdCallback::onReward(const std::string& msg, std::int32_t code, bool isReward) {
    // LogDebug tests the same switch; testing it here first spares building the text when it would
    // be dropped. Relaxed order is enough because the flag guards no other data.
    if (StaticOtherConfig::IsLogEnable.load(std::memory_order_relaxed)) {
        std::string line = "onReward, msg = " + msg;
        line.append(", code is ")
            .append(std::to_string(code))
            .append(", isReward is ")
            .append(ZRGEnumText::Bool(isReward));
        ZRGDebugger::LogDebug(line);
    }
    // The flag travels with the action, so this one is made per report.
    platform::MainThreadDispatcher::Instance().Post(
        [isReward] { ZRGSDKCallback::rewardCallback.RunOnce(isReward); });
}

void AndroidRewardADZRGAdCallback::onClicked() {
    ZRGDebugger::LogDebug("AndroidRewardADZRGAdCallback onClicked");
    platform::MainThreadDispatcher::Instance().Post(RunRewardClick());
}

void AndroidRewardADZRGAdCallback::onSkip() { ZRGDebugger::LogDebug("AndroidRewardADZRGAdCallback onSkip"); }

void AndroidRewardADZRGAdCallback::onClosed() {
    ZRGDebugger::LogDebug("AndroidRewardADZRGAdCallback onClosed");
}

}  // namespace zrg
