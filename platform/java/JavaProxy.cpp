#include "platform/java/JavaProxy.h"

#include <atomic>
#include <vector>

#include "platform/java/InlineBuffer.h"
#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaText.h"
#include "platform/java/JavaVm.h"
#include "platform/java/JniCache.h"
#include "platform/java/LocalRef.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

using Share = std::shared_ptr<JavaProxy>;

// Listener methods take a handful of arguments: those need no allocation.
constexpr std::size_t kInlineArguments = 8;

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

// The bound names, in binding order: the Java handler maps each interface method to its place.
jobjectArray BoundNames(JNIEnv* env, std::span<const std::string> names) {
    LocalRef<jobjectArray> array(
        env, env->NewObjectArray(static_cast<jsize>(names.size()), JniCache::Get().stringClass, nullptr));
    JavaError::ThrowIfPending(env, "listing a Java proxy's methods");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const LocalRef<jstring> name(env, JavaText::ToJava(env, names[i]));
        env->SetObjectArrayElement(array.Get(), static_cast<jsize>(i), name.Get());
    }
    return array.Release();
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

const JavaClassEntry& JavaProxy::Interface(JNIEnv* env) const {
    const JavaClassEntry* entry = interface_.load(std::memory_order_acquire);
    if (entry == nullptr) {
        // Two threads may both look it up; they find the same entry.
        entry = &JavaClassEntry::ForName(env, interfaceName_);
        interface_.store(entry, std::memory_order_release);
    }
    return *entry;
}

void JavaProxy::BindBoxed(std::string name, std::size_t arity,
                          std::function<JavaValue(std::span<const JavaValue>)> call) {
    Add(std::move(name), arity, [call = std::move(call)](JNIEnv* env, std::span<const jobject> args) {
        InlineBuffer<JavaValue, kInlineArguments> values(args.size());
        for (std::size_t i = 0; i < args.size(); ++i) values[i] = JavaValue::FromJavaObject(env, args[i]);
        return call(values.Span());
    });
}

void JavaProxy::Add(std::string name, std::size_t arity, Call call) {
    for (Binding& binding : bindings_) {
        if (binding.name == name) {
            binding = {std::move(name), arity, std::move(call)};
            return;
        }
    }
    bindings_.push_back({std::move(name), arity, std::move(call)});
}

jobject JNICALL JavaProxy::InvokeNative(JNIEnv* env, jclass, jlong target, jint index, jstring name,
                                        jobjectArray args) {
    gPublished.load(std::memory_order_acquire);
    const Share& self = *reinterpret_cast<Share*>(target);
    std::string failure;
    try {
        return self->Dispatch(env, index, name, args);
    } catch (const std::exception& error) {
        failure = std::string(" failed: ") + error.what();
    } catch (...) {
        failure = " failed with an unknown C++ exception";
    }
    ThrowToJava(env, self->InterfaceName() + "." + JavaText::FromJava(env, name) + failure);
    return nullptr;
}

void JNICALL JavaProxy::ReleaseNative(JNIEnv*, jclass, jlong target) {
    gPublished.load(std::memory_order_acquire);
    delete reinterpret_cast<Share*>(target);
}

jobject JavaProxy::Dispatch(JNIEnv* env, jint index, jstring name, jobjectArray args) const {
    if (index < 0 || static_cast<std::size_t>(index) >= bindings_.size()) {
        throw JavaError("no C++ method " + JavaText::FromJava(env, name) + " in the proxy of " +
                        interfaceName_);
    }
    const Binding& binding = bindings_[static_cast<std::size_t>(index)];
    const auto count = static_cast<std::size_t>(env->GetArrayLength(args));
    if (count != binding.arity) {
        throw JavaError("C++ method " + binding.name + " of the proxy of " + interfaceName_ + " takes " +
                        std::to_string(binding.arity) + " arguments, not " + std::to_string(count));
    }
    InlineBuffer<jobject, kInlineArguments> locals(count);
    const std::span<jobject> values = locals.Span();
    for (std::size_t i = 0; i < count; ++i)
        values[i] = env->GetObjectArrayElement(args, static_cast<jsize>(i));
    struct Release {
        JNIEnv* env;
        std::span<jobject> refs;
        ~Release() {
            for (jobject ref : refs) env->DeleteLocalRef(ref);
        }
    } release{env, values};
    return binding.call(env, values).ToJavaObject(env);
}

jobject JavaProxy::JavaInstance(JNIEnv* env, const std::shared_ptr<JavaProxy>& self) {
    std::lock_guard lock(self->javaMutex_);
    if (self->javaInstance_ != nullptr) {
        jobject held = env->NewLocalRef(self->javaInstance_);
        if (held != nullptr) return held;
        env->DeleteWeakGlobalRef(self->javaInstance_);
        self->javaInstance_ = nullptr;
    }
    const JavaClassEntry& iface = self->Interface(env);
    std::vector<std::string> names;
    for (const Binding& binding : self->bindings_) names.push_back(binding.name);
    const LocalRef<jobjectArray> boundNames(env, BoundNames(env, names));
    auto* share = new Share(self);
    jobject made =
        env->CallStaticObjectMethod(JniCache::Get().invocationHandler, JniCache::Get().createProxy,
                                    iface.Class(), reinterpret_cast<jlong>(share), boundNames.Get());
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
         const_cast<char*>("(JILjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
         reinterpret_cast<void*>(&InvokeNative)},
        {const_cast<char*>("release"), const_cast<char*>("(J)V"), reinterpret_cast<void*>(&ReleaseNative)},
    };
    env->RegisterNatives(handlerClass, methods, 2);
    JavaError::ThrowIfPending(env, "registering the Java proxy handler's native methods");
}

}  // namespace platform
