#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/java/JavaRef.h"
#include "platform/java/JavaValue.h"

namespace platform {

/// A handle to one Java object (a global reference, shared by copies, released by the last
/// one), with instance calls chosen by method name and by the kinds of the boxed arguments.
class JavaObject {
public:
    /// The null object.
    JavaObject() = default;
    explicit JavaObject(JavaRef ref) : ref_(std::move(ref)) {}

    /// Calls the public method `name` that accepts the arguments' kinds and converts its answer
    /// to R: void, bool, std::int32_t, std::string (null as ""), std::optional<std::string> or
    /// JavaObject. Throws JavaError carrying the Java description on a Java exception, a null
    /// object, no such method, or an answer of another type.
    template <class R = void>
    R Call(std::string_view name, std::span<const JavaValue> args) const;
    template <class R = void>
    R Call(std::string_view name, std::initializer_list<JavaValue> args = {}) const {
        return Call<R>(name, std::span<const JavaValue>(args.begin(), args.size()));
    }

    /// The Java class name of the object's run-time class; throws JavaError for null.
    std::string ClassName() const;
    /// The object's toString(); "null" for null.
    std::string ToString() const;

    const JavaRef& Ref() const { return ref_; }
    jobject Get() const { return ref_.Get(); }
    bool IsNull() const { return ref_.IsNull(); }
    explicit operator bool() const { return !IsNull(); }

private:
    JavaRef ref_;
};

extern template void JavaObject::Call<void>(std::string_view, std::span<const JavaValue>) const;
extern template bool JavaObject::Call<bool>(std::string_view, std::span<const JavaValue>) const;
extern template std::int32_t JavaObject::Call<std::int32_t>(std::string_view,
                                                            std::span<const JavaValue>) const;
extern template std::string JavaObject::Call<std::string>(std::string_view, std::span<const JavaValue>) const;
extern template std::optional<std::string> JavaObject::Call<std::optional<std::string>>(
    std::string_view, std::span<const JavaValue>) const;
extern template JavaObject JavaObject::Call<JavaObject>(std::string_view, std::span<const JavaValue>) const;

}  // namespace platform
