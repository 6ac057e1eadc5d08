#pragma once

#include <cstdint>
#include <string>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears rewarded-advert reports. On the main thread: the reward runs the reward callback once
/// with the flag, a show failure the show-failed callback once, a click the kept click callback.
class AndroidRewardADZRGAdCallback final : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroRewardAdvertListener";

    AndroidRewardADZRGAdCallback();

    void onLoaded();
    void onLoadFail(std::int32_t code, const std::string& msg);
    void onShow();
    void onShowFail(std::int32_t code, const std::string& msg);
    void onReward(const std::string& msg, std::int32_t code, bool isReward);
    void onClicked();
    void onSkip();
    void onClosed();
};

}  // namespace zrg
