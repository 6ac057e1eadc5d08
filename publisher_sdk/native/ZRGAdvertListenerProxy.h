#pragma once

#include <cstdint>
#include <string>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// The SDK's advert listener, which the banner and the interstitial proxies both implement:
/// it binds the seven reports once; a report a proxy does not override only logs its name.
class ZRGAdvertListenerProxy : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroAdvertListener";

    ZRGAdvertListenerProxy();

    virtual void onLoaded();
    virtual void onLoadFail(std::int32_t code, const std::string& msg) = 0;
    virtual void onShow();
    virtual void onShowFail(std::int32_t code, const std::string& msg) = 0;
    virtual void onClicked();
    virtual void onSkip();
    virtual void onClosed();
};

}  // namespace zrg
