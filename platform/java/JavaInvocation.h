#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <jni.h>

#include "platform/java/JavaMethod.h"

namespace platform {

class JavaObject;
class JavaValue;

/// Carries out one call of a resolved method and converts its answer to the C++ type the
/// caller asked for. Every local reference it makes is freed before it returns.
class JavaInvocation {
public:
    /// An instance call on `target`, or a static call on the method's class when `target` is
    /// null. Converts the answer to R: void, bool, std::int32_t, std::string (null as ""),
    /// std::optional<std::string> or JavaObject. Throws JavaError.
    template <class R>
    static R Call(JNIEnv* env, jobject target, const JavaMethod& method, std::span<const JavaValue> args);

    /// A new object made by `constructor`: a local reference.
    static jobject Construct(JNIEnv* env, const JavaMethod& constructor, std::span<const JavaValue> args);
};

#define PLATFORM_JAVA_CALL(R) \
    template <>               \
    R JavaInvocation::Call<R>(JNIEnv*, jobject, const JavaMethod&, std::span<const JavaValue>);
PLATFORM_JAVA_CALL(void)
PLATFORM_JAVA_CALL(bool)
PLATFORM_JAVA_CALL(std::int32_t)
PLATFORM_JAVA_CALL(std::string)
PLATFORM_JAVA_CALL(std::optional<std::string>)
PLATFORM_JAVA_CALL(JavaObject)
#undef PLATFORM_JAVA_CALL

}  // namespace platform
