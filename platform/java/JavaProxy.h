#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include <jni.h>

#include "platform/java/JavaError.h"
#include "platform/java/JavaValue.h"

namespace platform {

/// Base of C++ objects that answer a Java interface. Handed to a Java call (as a proxy
/// argument), it stands behind a java.lang.reflect.Proxy of that interface: each Java call of an
/// interface method runs the C++ method bound under the same name, with the arguments
/// converted, on the Java thread that made the call. equals, hashCode and toString are answered
/// on the Java side (identity).
///
/// Lifetime: always owned by a std::shared_ptr. Each Java proxy holds one share, given back
/// when the Java side no longer reaches the proxy (a Cleaner runs after garbage collection), so
/// the object lives while Java holds it, and may be destroyed on the VM's cleaner thread.
/// While Java holds the proxy, passing the object again hands over the same Java proxy.
class JavaProxy {
public:
    /// `interfaceName` is the fully qualified Java interface, e.g. "com.example.Listener".
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy();
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;

    const std::string& InterfaceName() const { return interfaceName_; }

    /// Runs the method bound as `name`; throws JavaError when none is bound or the arguments'
    /// number or kinds differ from the bound method's parameters.
    JavaValue Invoke(std::string_view name, std::span<const JavaValue> args) const;

    /// The Java proxy standing for `self` (a new local reference): the one Java still holds,
    /// else a new one. Throws JavaError when the interface cannot be proxied.
    static jobject JavaInstance(JNIEnv* env, const std::shared_ptr<JavaProxy>& self);

    /// Registers the Java handler's native methods; done once when the VM starts.
    static void RegisterNatives(JNIEnv* env, jclass handlerClass);

protected:
    /// Binds a member function to the Java method `name`. Parameters may be bool, std::int32_t,
    /// std::int64_t, float, double, std::string, std::optional<std::string>, JavaObject or
    /// JavaValue; the result void or anything a JavaValue holds. Call it from the constructor
    /// only: Java calls read the bindings without a lock.
    template <class Self, class R, class... A>
    void Bind(std::string name, R (Self::*method)(A...)) {
        Self* self = static_cast<Self*>(this);
        BindBoxed(std::move(name), sizeof...(A), [self, method](std::span<const JavaValue> args) {
            return CallWith(self, method, args, std::index_sequence_for<A...>{});
        });
    }

    /// Binds a function of `arity` boxed arguments to the Java method `name`, for answers that
    /// take the values as they come. Constructor only, as Bind.
    void BindBoxed(std::string name, std::size_t arity,
                   std::function<JavaValue(std::span<const JavaValue>)> call) {
        methods_[std::move(name)] = {arity, std::move(call)};
    }

private:
    template <class Self, class R, class... A, std::size_t... I>
    static JavaValue CallWith(Self* self, R (Self::*method)(A...), std::span<const JavaValue> args,
                              std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self->*method)(args[I].template As<std::decay_t<A>>()...);
            return JavaValue();
        } else {
            return JavaValue((self->*method)(args[I].template As<std::decay_t<A>>()...));
        }
    }

    struct Binding {
        std::size_t arity;
        std::function<JavaValue(std::span<const JavaValue>)> call;
    };
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    std::string interfaceName_;
    std::unordered_map<std::string, Binding, NameHash, std::equal_to<>> methods_;
    std::mutex javaMutex_;
    jweak javaInstance_ = nullptr;  // weak: only the Java side keeps the Java proxy alive
};

}  // namespace platform
