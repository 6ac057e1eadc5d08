#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <span>
#include <string_view>

#include <jni.h>

#include "platform/java/JavaMethod.h"

namespace platform {

/// A place in the code that calls one Java method by name. Its first call with a class and
/// argument kinds resolves the method (JavaClassEntry::Resolve); a later call with the same
/// class and kinds goes straight to the method kept, with no look-up and no text built. It
/// keeps the last few shapes, for the overloads of one name called from one place.
///
/// A site must outlive the calls through it: `"name"_java` is the program's one site of a name.
class JavaCallSite {
public:
    constexpr explicit JavaCallSite(std::string_view name) : name_(name) {}
    JavaCallSite(const JavaCallSite&) = delete;
    JavaCallSite& operator=(const JavaCallSite&) = delete;

    std::string_view Name() const { return name_; }

    /// The method a call on `owner` with `args` goes to. Throws JavaError when there is none.
    const JavaMethod& Resolve(JNIEnv* env, const JavaClassEntry& owner, bool isStatic,
                              std::span<const JavaValue> args) const {
        for (const auto& slot : kept_) {
            const JavaMethod* kept = slot.load(std::memory_order_acquire);
            if (kept != nullptr && kept->Fits(env, owner, isStatic, args)) return *kept;
        }
        return ResolveAndKeep(env, owner, isStatic, args);
    }

private:
    const JavaMethod& ResolveAndKeep(JNIEnv* env, const JavaClassEntry& owner, bool isStatic,
                                     std::span<const JavaValue> args) const;

    static constexpr std::size_t kKept = 4;

    std::string_view name_;
    // Replaced oldest first; a method once resolved never changes, so a kept one stays right.
    mutable std::atomic<const JavaMethod*> kept_[kKept] = {};
    mutable std::atomic<std::size_t> next_ = 0;
};

/// A Java method name as a template argument.
template <std::size_t N>
struct JavaMethodName {
    constexpr JavaMethodName(const char (&text)[N]) { std::copy_n(text, N, chars); }
    char chars[N];
};

template <JavaMethodName Name>
inline constinit JavaCallSite javaCallSite{std::string_view(Name.chars, sizeof(Name.chars) - 1)};

namespace java_literals {

/// The program's call site of a Java method name: `sdk.Call<bool>("isReady"_java)`.
template <JavaMethodName Name>
const JavaCallSite& operator""_java() {
    return javaCallSite<Name>;
}

}  // namespace java_literals

}  // namespace platform
