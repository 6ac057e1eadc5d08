/*
 * Ties seven Java report names to virtual methods and gives five of them log-only bodies; the two
 * failure reports are left to the derived class.
 */
#include "publisher_sdk/native/ZRGAdvertListenerProxy.h"

#include "publisher_sdk/native/ZRGDebugger.h"

namespace zrg {

// The bound methods are virtual, so each report reaches the proxy's own override.
ZRGAdvertListenerProxy::ZRGAdvertListenerProxy() : ZRGListenerProxy(kJavaInterface) {
    // A pointer to a virtual method is resolved when called, so binding before the derived part
    // exists still selects its override.
    Bind("onLoaded", &ZRGAdvertListenerProxy::onLoaded);
    Bind("onLoadFail", &ZRGAdvertListenerProxy::onLoadFail);
    Bind("onShow", &ZRGAdvertListenerProxy::onShow);
    Bind("onShowFail", &ZRGAdvertListenerProxy::onShowFail);
    Bind("onClicked", &ZRGAdvertListenerProxy::onClicked);
    Bind("onSkip", &ZRGAdvertListenerProxy::onSkip);
    Bind("onClosed", &ZRGAdvertListenerProxy::onClosed);
}

void ZRGAdvertListenerProxy::onLoaded() { ZRGDebugger::LogDebug("onLoaded"); }

void ZRGAdvertListenerProxy::onShow() { ZRGDebugger::LogDebug("onShow"); }

void ZRGAdvertListenerProxy::onClicked() { ZRGDebugger::LogDebug("onClicked"); }

void ZRGAdvertListenerProxy::onSkip() { ZRGDebugger::LogDebug("onSkip"); }

void ZRGAdvertListenerProxy::onClosed() { ZRGDebugger::LogDebug("onClosed"); }

}  // namespace zrg
