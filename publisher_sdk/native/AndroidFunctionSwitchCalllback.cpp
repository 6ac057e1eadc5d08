/*
 * Parses the reported key text into a FunctionType and passes it with the flag to a registered
 * callback, without a post to the main thread.
 */
#include "publisher_sdk/native/AndroidFunctionSwitchCalllback.h"

#include <stdexcept>

#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

AndroidFunctionSwitchCalllback::AndroidFunctionSwitchCalllback() : ZRGListenerProxy(kJavaInterface) {
    Bind("onFunctionSwitchResult", &AndroidFunctionSwitchCalllback::onFunctionSwitchResult);
}

void AndroidFunctionSwitchCalllback::onFunctionSwitchResult(const std::string& functionKey,
                                                            bool functionSwitch) {
    const auto key = ZRGEnumText::FromName<FunctionType>(functionKey);
    if (!key) throw std::invalid_argument("'" + functionKey + "' is no function key");
    // RunKept leaves the callback in its slot, so the reports for further keys reach it too.
    ZRGSDKCallback::functionSwitchCallback.RunKept(*key, functionSwitch);
}

}  // namespace zrg
