#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <jni.h>

namespace platform {

/// A failure of the Java bridge: a Java exception (its description is the throwable's text), a
/// missing class or method, or a result of another kind than asked for.
class JavaError : public std::runtime_error {
public:
    explicit JavaError(const std::string& description) : std::runtime_error(description) {}

    /// If a Java exception is pending, clears it and throws it as a JavaError whose text is
    /// "`context`: " followed by the throwable's own text.
    static void ThrowIfPending(JNIEnv* env, std::string_view context);
};

}  // namespace platform
