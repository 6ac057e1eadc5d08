#pragma once

#include <cstdint>
#include <string>

#include "publisher_sdk/native/ZRGAdvertListenerProxy.h"

namespace zrg {

/// Hears banner reports; it only logs them.
class AndroidBannerADZRGAdCallback final : public ZRGAdvertListenerProxy {
public:
    void onLoadFail(std::int32_t code, const std::string& msg) override;
    void onShowFail(std::int32_t code, const std::string& msg) override;
};

}  // namespace zrg
