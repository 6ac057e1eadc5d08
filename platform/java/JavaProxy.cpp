#include "platform/java/JavaProxy.h"

#include <atomic>
#include <vector>

#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaText.h"
#include "platform/java/JavaVm.h"
#include "platform/java/JniCache.h"
#include "platform/java/LocalRef.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using Share = std::shared_ptr<JavaProxy>;

// Every proxy handed to Java is published through this counter: the Java thread that calls it
// later reads the counter first, so what the C++ side wrote before handing the proxy over
// (the share, the bindings) is visible to it. The JVM orders this too, but invisibly to the
// thread sanitizer.
std::atomic<unsigned> gPublished{0};

// Reports a C++ failure to the Java caller as a RuntimeException: C++ exceptions never
// unwind through Java frames. The text goes in as a Java string, since ThrowNew would read
// the UTF-8 as JNI's modified UTF-8.
void ThrowToJava(JNIEnv* env, const std::string& text) {
    Log::Error(text, "JavaProxy");
    if (env->ExceptionCheck()) env->ExceptionClear();
    jstring made = nullptr;
    try {
        made = JavaText::ToJava(env, text);
    } catch (const JavaError&) {
        // No memory for the text: the exception goes without it.
    }
    const LocalRef<jstring> message(env, made);
    const JniCache& jni = JniCache::Get();
    const LocalRef<jobject> thrown(
        env, env->NewObject(jni.runtimeExceptionClass, jni.runtimeExceptionInit, message.Get()));
    if (thrown.Get() != nullptr) env->Throw(static_cast<jthrowable>(thrown.Get()));
}

jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong target, jstring method, jobjectArray args) {
    gPublished.load(std::memory_order_acquire);
    const Share& self = *reinterpret_cast<Share*>(target);
    std::string name;
    try {
        name = JavaText::FromJava(env, method);
        const jsize count = env->GetArrayLength(args);
        std::vector<JavaValue> values;
        values.reserve(static_cast<std::size_t>(count));
        for (jsize i = 0; i < count; ++i) {
            LocalRef<jobject> arg(env, env->GetObjectArrayElement(args, i));
            values.push_back(JavaValue::FromJavaObject(env, arg.Get()));
        }
        return self->Invoke(name, values).ToJavaObject(env);
    } catch (const std::exception& failure) {
        ThrowToJava(env, self->InterfaceName() + "." + name + " failed: " + failure.what());
    } catch (...) {
        ThrowToJava(env, self->InterfaceName() + "." + name + " failed with an unknown C++ exception");
    }
    return nullptr;
}

void JNICALL ReleaseNative(JNIEnv*, jclass, jlong target) {
    gPublished.load(std::memory_order_acquire);
    delete reinterpret_cast<Share*>(target);
}

}  // namespace

JavaProxy::~JavaProxy() {
    if (javaInstance_ == nullptr || !JavaVm::IsRunning()) return;
    try {
        JavaVm::Env()->DeleteWeakGlobalRef(javaInstance_);
    } catch (...) {
        // The thread could not attach: the weak reference stays with the VM.
    }
}

JavaValue JavaProxy::Invoke(std::string_view name, std::span<const JavaValue> args) const {
    const auto found = methods_.find(name);
    if (found == methods_.end())
        throw JavaError("no C++ method " + std::string(name) + " in the proxy of " + interfaceName_);
    if (found->second.arity != args.size()) {
        throw JavaError("C++ method " + std::string(name) + " of the proxy of " + interfaceName_ + " takes " +
                        std::to_string(found->second.arity) + " arguments, not " +
                        std::to_string(args.size()));
    }
    return found->second.call(args);
}

jobject JavaProxy::JavaInstance(JNIEnv* env, const std::shared_ptr<JavaProxy>& self) {
    std::lock_guard lock(self->javaMutex_);
    if (self->javaInstance_ != nullptr) {
        jobject held = env->NewLocalRef(self->javaInstance_);
        if (held != nullptr) return held;
        env->DeleteWeakGlobalRef(self->javaInstance_);
        self->javaInstance_ = nullptr;
    }
    const JavaClassEntry& iface = JavaClassEntry::ForName(env, self->interfaceName_);
    auto* share = new Share(self);
    jobject made = env->CallStaticObjectMethod(JniCache::Get().invocationHandler, JniCache::Get().createProxy,
                                               iface.Class(), reinterpret_cast<jlong>(share));
    if (env->ExceptionCheck()) {
        delete share;
        JavaError::ThrowIfPending(env, "making a Java proxy of " + self->interfaceName_);
    }
    self->javaInstance_ = env->NewWeakGlobalRef(made);
    gPublished.fetch_add(1, std::memory_order_release);
    return made;
}

void JavaProxy::RegisterNatives(JNIEnv* env, jclass handlerClass) {
    const JNINativeMethod methods[] = {
        {const_cast<char*>("invokeNative"),
         const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&InvokeNative)},
        {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&ReleaseNative)},
    };
    env->RegisterNatives(handlerClass, methods, 2);
    JavaError::ThrowIfPending(env, "registering the Java proxy handler's native methods");
}

}  // namespace platform
