#pragma once

// Base of the eight SDK listener proxies. With the Java bridge (ZRG_WITH_JAVA) a proxy is a Java
// interface proxy whose methods the SDK calls by name on its own threads. A build without a JDK
// has no Java side: the proxies are then plain objects that the no-device interface drops.

#if ZRG_WITH_JAVA

#include "platform/java/JavaProxy.h"

namespace zrg {
using ZRGListenerProxy = platform::JavaProxy;
}  // namespace zrg

#else

#include <string>
#include <utility>

namespace zrg {

class ZRGListenerProxy {
public:
    explicit ZRGListenerProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~ZRGListenerProxy() = default;
    ZRGListenerProxy(const ZRGListenerProxy&) = delete;
    ZRGListenerProxy& operator=(const ZRGListenerProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }

protected:
    /// Nothing can call a method by name without a Java side.
    template <class Self, class R, class... A>
    void Bind(std::string, R (Self::*)(A...)) {}

private:
    std::string interfaceName_;
};

}  // namespace zrg

#endif
