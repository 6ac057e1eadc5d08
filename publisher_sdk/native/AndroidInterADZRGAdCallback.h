#pragma once

#include <cstdint>
#include <string>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears interstitial reports: a close or a show failure runs the interstitial callback once,
/// on the main thread. Also serves as the video-advert listener.
class AndroidInterADZRGAdCallback final : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroAdvertListener";

    AndroidInterADZRGAdCallback();

    void onLoaded();
    void onLoadFail(std::int32_t code, const std::string& msg);
    void onShow();
    /// Logs the failure's kind (by AdShowFailCodeType); the code does not reach the callback.
    void onShowFail(std::int32_t code, const std::string& msg);
    void onClicked();
    void onSkip();
    void onClosed();
};

}  // namespace zrg
