#pragma once

#include <string>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears the remote state of each function key and runs the kept function-switch callback at
/// once on the reporting Java thread.
class AndroidFunctionSwitchCalllback final : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroFunctionKeysSwitchListener";

    AndroidFunctionSwitchCalllback();

    /// `functionKey` must be a FunctionType member name (letter case significant); any other
    /// text throws std::invalid_argument back to the Java caller and runs nothing.
    void onFunctionSwitchResult(const std::string& functionKey, bool functionSwitch);
};

}  // namespace zrg
