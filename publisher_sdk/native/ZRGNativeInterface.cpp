#include "publisher_sdk/native/ZRGNativeInterface.h"

#if ZRG_WITH_JAVA
#include "publisher_sdk/native/ZRGNativeInterfaceAndroid.h"
#else
#include "publisher_sdk/native/ZRGNativeInterfaceDefault.h"
#endif

namespace zrg {

namespace {
#if ZRG_WITH_JAVA
using Implementation = ZRGNativeInterfaceAndroid;
#else
using Implementation = ZRGNativeInterfaceDefault;
#endif

// Lives for the whole process and is never destroyed: its Java object must not be released
// during static destruction, when the VM may no longer serve the thread.
ZRGNativeInterface* sInstance = nullptr;
}  // namespace

ZRGNativeInterface& ZRGNativeInterface::Instance() {
    // Stored only once the constructor returned: a failed creation is tried again next time.
    if (!sInstance) sInstance = new Implementation();
    return *sInstance;
}

void ZRGNativeInterface::SetRewardClickListener(ZRGAction _rewardClickAction) {
    ZRGSDKCallback::rewardClickAction.Store(std::move(_rewardClickAction));
}

void ZRGNativeInterface::SetGameFocusListener(ZRGBoolAction _gameFocusAction) {
    ZRGSDKCallback::gameFocusAction.Store(std::move(_gameFocusAction));
}

void ZRGNativeInterface::Init(ZRGAction _initCallback) {
    ZRGSDKCallback::initCallback.Store(std::move(_initCallback));
    SetEngineSDKVersion(engineSdkVersion);
}

}  // namespace zrg
