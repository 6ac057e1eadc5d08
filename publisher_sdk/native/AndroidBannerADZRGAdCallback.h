#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears banner reports; it only logs them.
class AndroidBannerADZRGAdCallback final : public ZRGListenerProxy {
public:
    /// The SDK's advert listener, shared with the interstitial proxy.
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroAdvertListener";
    // The interstitial proxy logs these same texts.
    static constexpr std::string_view kLoadedText = "onLoaded";
    static constexpr std::string_view kShowText = "onShow";
    static constexpr std::string_view kClickedText = "onClicked";
    static constexpr std::string_view kSkipText = "onSkip";
    static constexpr std::string_view kClosedText = "onClosed";

    AndroidBannerADZRGAdCallback();

    void onLoaded();
    void onLoadFail(std::int32_t code, const std::string& msg);
    void onShow();
    void onShowFail(std::int32_t code, const std::string& msg);
    void onClicked();
    void onSkip();
    void onClosed();
};

}  // namespace zrg
