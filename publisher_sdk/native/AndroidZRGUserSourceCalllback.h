#pragma once

#include <string>

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears where the user came from and runs the user-source callback once, at once on the
/// reporting Java thread.
class AndroidZRGUserSourceCalllback final : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroUserSourceListener";
    // The campaign form starts its log with the same texts.
    static constexpr std::string_view kOrganicText = "UserSourceCalllback, isOrganic: ";
    static constexpr std::string_view kSourceText = ", userSource is ";

    AndroidZRGUserSourceCalllback();

    void onResult(bool isOrganic, const std::string& userSource);
};

}  // namespace zrg
