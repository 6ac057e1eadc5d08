#pragma once

#include <cstdint>
#include <string>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears the SDK's general results and runs the general callback once, at once on the
/// reporting Java thread. The code is passed on unchecked.
class AndroidZRGCommonCalllback final : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroCallListener";

    AndroidZRGCommonCalllback();

    void onCall(std::int32_t code, const std::string& msg);
};

}  // namespace zrg
