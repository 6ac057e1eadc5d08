#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <jni.h>

#include "platform/java/JavaClassEntry.h"

namespace platform {

class JavaObject;
class JavaValue;

/// Carries out one call chosen by name and argument kinds, and converts its answer to the C++
/// type the caller asked for. Every local reference it makes is freed before it returns.
class JavaInvocation {
public:
    /// An instance call on `target`, or a static call on `owner` when `target` is null.
    /// Converts the answer to R: void, bool, std::int32_t, std::string (null as ""),
    /// std::optional<std::string> or JavaObject. Throws JavaError.
    template <class R>
    static R Call(JNIEnv* env, const JavaClassEntry& owner, jobject target, std::string_view name,
                  std::span<const JavaValue> args);

    /// A new object of `owner` made by the constructor that accepts `args`: a local reference.
    static jobject Construct(JNIEnv* env, const JavaClassEntry& owner, std::span<const JavaValue> args);
};

#define PLATFORM_JAVA_CALL(R)                                                            \
    template <>                                                                          \
    R JavaInvocation::Call<R>(JNIEnv*, const JavaClassEntry&, jobject, std::string_view, \
                              std::span<const JavaValue>);
PLATFORM_JAVA_CALL(void)
PLATFORM_JAVA_CALL(bool)
PLATFORM_JAVA_CALL(std::int32_t)
PLATFORM_JAVA_CALL(std::string)
PLATFORM_JAVA_CALL(std::optional<std::string>)
PLATFORM_JAVA_CALL(JavaObject)
#undef PLATFORM_JAVA_CALL

}  // namespace platform
