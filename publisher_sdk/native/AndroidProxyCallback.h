#pragma once

#include "publisher_sdk/native/ZRGListenerProxy.h"

namespace zrg {

/// Hears the SDK's start-up answer and the application's focus changes; each report is carried
/// to the main thread, where the init callback runs once and the focus callback is kept.
class AndroidProxyCallback final : public ZRGListenerProxy {
public:
    static constexpr const char* kJavaInterface = "com.zanro.sdk.ZanroInitFocusListener";

    AndroidProxyCallback();

    void onInitSuccess();
    void onInitFail();
    void onPause();
    void pauseGame();
    void onResume();
    void resumeGame();
};

}  // namespace zrg
