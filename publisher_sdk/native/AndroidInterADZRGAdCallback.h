#pragma once

#include <cstdint>
#include <string>

#include "publisher_sdk/native/ZRGAdvertListenerProxy.h"

namespace zrg {

/// Hears interstitial reports: a close or a show failure runs the interstitial callback once,
/// on the main thread. Also serves as the video-advert listener.
class AndroidInterADZRGAdCallback final : public ZRGAdvertListenerProxy {
public:
    void onLoadFail(std::int32_t code, const std::string& msg) override;
    /// Logs the failure's kind (by AdShowFailCodeType); the code does not reach the callback.
    void onShowFail(std::int32_t code, const std::string& msg) override;
    void onClosed() override;
};

}  // namespace zrg
