#pragma once

#include <string>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears where the user came from, with the campaign, and runs the campaign form of the
/// user-source callback once, at once on the reporting Java thread.
class AndroidZRGUserSourceCalllbackWithCampaignName final : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroUserSourceCampaignListener";

    AndroidZRGUserSourceCalllbackWithCampaignName();

    void onResult(bool isOrganic, const std::string& userSource, const std::string& campaignName);
};

}  // namespace zrg
