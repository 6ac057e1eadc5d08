/*
 * Logs the user's source together with the campaign name, then runs the matching callback on the
 * calling thread.
 */
#include "publisher_sdk/native/AndroidZRGUserSourceCalllbackWithCampaignName.h"

#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllback.h"
#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

AndroidZRGUserSourceCalllbackWithCampaignName::AndroidZRGUserSourceCalllbackWithCampaignName()
    : ZRGListenerProxy(kJavaInterface) {
    Bind("onResult", &AndroidZRGUserSourceCalllbackWithCampaignName::onResult);
}

void AndroidZRGUserSourceCalllbackWithCampaignName::onResult(bool isOrganic, const std::string& userSource,
                                                             const std::string& campaignName) {
    // Reusing the plain listener's texts keeps both log lines alike up to the campaign part.
    std::string line(AndroidZRGUserSourceCalllback::kOrganicText);
    line.append(ZRGEnumText::Bool(isOrganic))
        .append(AndroidZRGUserSourceCalllback::kSourceText)
        .append(userSource);
    line.append(", campaignName is ").append(campaignName);
    ZRGDebugger::LogDebug(line);
    // This slot is separate from the plain form's, so a result here leaves a callback registered
    // there untouched.
    ZRGSDKCallback::userSourceCallbackWithCampaignNameAction.RunOnce(isOrganic, userSource, campaignName);
}

}  // namespace zrg
