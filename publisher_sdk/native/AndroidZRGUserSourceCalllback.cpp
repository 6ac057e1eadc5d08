/*
 * Logs the user's source, then runs and uses up the registered callback within the same call.
 */
#include "publisher_sdk/native/AndroidZRGUserSourceCalllback.h"

#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

AndroidZRGUserSourceCalllback::AndroidZRGUserSourceCalllback() : ZRGListenerProxy(kJavaInterface) {
    Bind("onResult", &AndroidZRGUserSourceCalllback::onResult);
}

void AndroidZRGUserSourceCalllback::onResult(bool isOrganic, const std::string& userSource) {
    std::string line(kOrganicText);
    line.append(ZRGEnumText::Bool(isOrganic)).append(kSourceText).append(userSource);
    ZRGDebugger::LogDebug(line);
    // If the callback throws, the slot takes it back unless a new one was stored, and the
    // exception leaves onResult.
    ZRGSDKCallback::userSourceCallbackAction.RunOnce(isOrganic, userSource);
}

}  // namespace zrg
