#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <jni.h>

#include "platform/java/JavaError.h"
#include "platform/java/JavaValue.h"

namespace platform {

class JavaClassEntry;

/// Base of C++ objects that answer a Java interface. Handed to a Java call (as a proxy
/// argument), it stands behind a java.lang.reflect.Proxy of that interface: each Java call of an
/// interface method runs the C++ method bound under the same name, with the arguments
/// converted, on the Java thread that made the call. equals, hashCode and toString are answered
/// on the Java side (identity). The Java proxy knows each method by its place among the
/// bindings, fixed when the proxy is made, so a call looks nothing up by name.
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
    /// The Java interface, loaded on first use; throws JavaError when it cannot be.
    const JavaClassEntry& Interface(JNIEnv* env) const;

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
        Add(std::move(name), sizeof...(A), [self, method](JNIEnv* env, std::span<const jobject> args) {
            return CallWith(env, self, method, args, std::index_sequence_for<A...>{});
        });
    }

    /// Binds a function of `arity` boxed arguments to the Java method `name`, for answers that
    /// take the values as they come. Constructor only, as Bind.
    void BindBoxed(std::string name, std::size_t arity,
                   std::function<JavaValue(std::span<const JavaValue>)> call);

private:
    // Runs a binding with the Java arguments, as local references of the calling thread.
    using Call = std::function<JavaValue(JNIEnv*, std::span<const jobject>)>;
    struct Binding {
        std::string name;
        std::size_t arity;
        Call call;
    };

    template <class Self, class R, class... A, std::size_t... I>
    static JavaValue CallWith(JNIEnv* env, Self* self, R (Self::*method)(A...), std::span<const jobject> args,
                              std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self->*method)(JavaValue::Unbox<std::decay_t<A>>(env, args[I])...);
            return JavaValue();
        } else {
            return JavaValue((self->*method)(JavaValue::Unbox<std::decay_t<A>>(env, args[I])...));
        }
    }

    // A later binding of the same name replaces the earlier one.
    void Add(std::string name, std::size_t arity, Call call);

    // What the Java handler calls: the binding at `index` (-1 for a method with none) with the
    // arguments of `args`; `name` only names the method in failures.
    static jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong target, jint index, jstring name,
                                        jobjectArray args);
    static void JNICALL ReleaseNative(JNIEnv*, jclass, jlong target);
    jobject Dispatch(JNIEnv* env, jint index, jstring name, jobjectArray args) const;

    std::string interfaceName_;
    std::vector<Binding> bindings_;
    mutable std::atomic<const JavaClassEntry*> interface_{nullptr};
    std::mutex javaMutex_;
    jweak javaInstance_ = nullptr;  // weak: only the Java side keeps the Java proxy alive
};

}  // namespace platform
