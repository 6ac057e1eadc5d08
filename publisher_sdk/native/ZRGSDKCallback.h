#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/base/ProcessState.h"
#include "publisher_sdk/enums/ZRGEnums.h"
#include "publisher_sdk/native/ZRGCallbackSlot.h"

namespace zrg {

using ZRGAction = std::function<void()>;
using ZRGBoolAction = std::function<void(bool)>;
using ZRGUserSourceAction = std::function<void(bool isOrganic, const std::string& userSource)>;
using ZRGUserSourceCampaignAction =
    std::function<void(bool isOrganic, const std::string& userSource, const std::string& campaignName)>;
using ZRGFunctionSwitchAction = std::function<void(FunctionType key, bool on)>;
using ZRGCommonAction = std::function<void(CommonCallbackCode code, const std::string& msg)>;

/// The registry of pending SDK callbacks, one slot per kind, for the whole process. Writers store
/// a slot before making the Java call that will be answered; the listener proxies consume it.
/// Slots answering one request run once and are emptied; the focus, reward-click and
/// function-switch slots are kept.
class ZRGSDKCallback {
public:
    ZRGSDKCallback() = delete;

    /// SDK start-up finished (success or failure). Once, main thread.
    static inline ZRGCallbackSlot<void()> initCallback;
    /// Application focus (true = has focus). Kept, main thread.
    static inline ZRGCallbackSlot<void(bool hasFocus)> gameFocusAction;
    /// Where the user came from. Once, on the reporting Java thread.
    static inline ZRGCallbackSlot<void(bool isOrganic, const std::string& userSource)>
        userSourceCallbackAction;
    /// Where the user came from, with the campaign. Once, on the reporting Java thread.
    static inline ZRGCallbackSlot<void(bool isOrganic, const std::string& userSource,
                                       const std::string& campaignName)>
        userSourceCallbackWithCampaignNameAction;
    /// Remote function switch. Kept, on the reporting Java thread.
    static inline ZRGCallbackSlot<void(FunctionType key, bool on)> functionSwitchCallback;
    /// General SDK result. Once, on the reporting Java thread.
    static inline ZRGCallbackSlot<void(CommonCallbackCode code, const std::string& msg)> commonCallbackAction;
    /// A click on a rewarded advert. Kept, main thread.
    static inline ZRGCallbackSlot<void()> rewardClickAction;
    /// The interstitial closed or could not show. Once, main thread.
    static inline ZRGCallbackSlot<void()> interstitialCallback;
    /// The rewarded advert ended, with the reward flag. Once, main thread.
    static inline ZRGCallbackSlot<void(bool isReward)> rewardCallback;
    /// The rewarded advert could not show. Once, main thread.
    static inline ZRGCallbackSlot<void()> showFailedCallback;

    // Each stores its callback into one slot, as the bridge's own writers do; slots 8 to 10
    // (interstitial, reward, show failure) have no setter.
    static void SetInitCallback(ZRGAction callback) { initCallback.Store(std::move(callback)); }
    static void SetGameFocusCallback(ZRGBoolAction callback) { gameFocusAction.Store(std::move(callback)); }
    static void SetZRGUserSourceCallback(ZRGUserSourceAction callback) {
        userSourceCallbackAction.Store(std::move(callback));
    }
    static void SetZRGUserSourceCallback(ZRGUserSourceCampaignAction callback) {
        userSourceCallbackWithCampaignNameAction.Store(std::move(callback));
    }
    static void SetFunctionSwitchCalllback(ZRGFunctionSwitchAction callback) {
        functionSwitchCallback.Store(std::move(callback));
    }
    static void SetZRGCommonCallback(ZRGCommonAction callback) {
        commonCallbackAction.Store(std::move(callback));
    }
    static void SetRewardClickCallback(ZRGAction callback) { rewardClickAction.Store(std::move(callback)); }

    /// Empties every slot, as in a fresh process. A new engine does it.
    static void ClearAll() {
        initCallback.Clear();
        gameFocusAction.Clear();
        userSourceCallbackAction.Clear();
        userSourceCallbackWithCampaignNameAction.Clear();
        functionSwitchCallback.Clear();
        commonCallbackAction.Clear();
        rewardClickAction.Clear();
        interstitialCallback.Clear();
        rewardCallback.Clear();
        showFailedCallback.Clear();
    }

private:
    static inline const bool resets_ = platform::ProcessState::OnReset(&ClearAll);
};

}  // namespace zrg
