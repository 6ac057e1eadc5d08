/*
 * Logs a general result and runs its callback before returning to Java; the run empties the slot,
 * so a later result needs a new registration.
 */
#include "publisher_sdk/native/AndroidZRGCommonCalllback.h"

#include "publisher_sdk/native/ZRGListenerLog.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

AndroidZRGCommonCalllback::AndroidZRGCommonCalllback() : ZRGListenerProxy(kJavaInterface) {
    Bind("onCall", &AndroidZRGCommonCalllback::onCall);
}

void AndroidZRGCommonCalllback::onCall(std::int32_t code, const std::string& msg) {
    ZRGListenerLog::CodeAndMessage("AndroidZRGCommonCalllback: ", code, msg);
    ZRGSDKCallback::commonCallbackAction.RunOnce(static_cast<CommonCallbackCode>(code), msg);
}

}  // namespace zrg
