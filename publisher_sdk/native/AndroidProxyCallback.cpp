/*
 * Carries the SDK's start-up and focus reports from the Java thread to the main thread. Each
 * handler logs its name and posts one of three prebuilt actions. An action reads its callback slot
 * when it runs, not when it is posted, so it finds the callback registered at that moment.
 */
#include "publisher_sdk/native/AndroidProxyCallback.h"

#include "platform/threading/MainThreadDispatcher.h"
#include "publisher_sdk/native/ZRGDebugger.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {

namespace {

using Action = platform::MainThreadDispatcher::Action;

// Made once and posted again for every report, so a report allocates nothing but its log.
const Action& RunInit() {
    // The lambda captures nothing, so one object can serve repeated posts; the language makes the
    // first creation safe even if two threads arrive together.
    static const Action action = [] { ZRGSDKCallback::initCallback.RunOnce(); };
    return action;
}

const Action& FocusLost() {
    static const Action action = [] { ZRGSDKCallback::gameFocusAction.RunKept(false); };
    return action;
}

const Action& FocusBack() {
    static const Action action = [] { ZRGSDKCallback::gameFocusAction.RunKept(true); };
    return action;
}

}  // namespace

AndroidProxyCallback::AndroidProxyCallback() : ZRGListenerProxy(kJavaInterface) {
    // These texts are the names Java calls by, so renaming a C++ method must leave them as they
    // are.
    Bind("onInitSuccess", &AndroidProxyCallback::onInitSuccess);
    Bind("onInitFail", &AndroidProxyCallback::onInitFail);
    Bind("onPause", &AndroidProxyCallback::onPause);
    Bind("pauseGame", &AndroidProxyCallback::pauseGame);
    Bind("onResume", &AndroidProxyCallback::onResume);
    Bind("resumeGame", &AndroidProxyCallback::resumeGame);
}

void AndroidProxyCallback::onInitSuccess() {
    ZRGDebugger::LogDebug("AndroidProxyCallback onInitSuccess ok");
    platform::MainThreadDispatcher::Instance().Post(RunInit());
}

// A failed start-up is answered exactly like a successful one: the game goes on either way.
void AndroidProxyCallback::onInitFail() {
    ZRGDebugger::LogDebug("onInitFail");
    platform::MainThreadDispatcher::Instance().Post(RunInit());
}

void AndroidProxyCallback::onPause() {
    ZRGDebugger::LogDebug("onPause");
    // onPause and pauseGame post the same action and nothing here merges them: if both arrive for
    // one pause, the callback gets false twice.
    platform::MainThreadDispatcher::Instance().Post(FocusLost());
}

void AndroidProxyCallback::pauseGame() {
    ZRGDebugger::LogDebug("pauseGame");
    platform::MainThreadDispatcher::Instance().Post(FocusLost());
}

void AndroidProxyCallback::onResume() {
    ZRGDebugger::LogDebug("onResume");
    platform::MainThreadDispatcher::Instance().Post(FocusBack());
}

void AndroidProxyCallback::resumeGame() {
    ZRGDebugger::LogDebug("resumeGame");
    platform::MainThreadDispatcher::Instance().Post(FocusBack());
}

}  // namespace zrg
