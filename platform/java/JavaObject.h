#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/java/JavaCallSite.h"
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

    /// Calls the public method of the site's name that accepts the arguments' kinds and
    /// converts its answer to R: void, bool, std::int32_t, std::string (null as ""),
    /// std::optional<std::string> or JavaObject. Throws JavaError carrying the Java description
    /// on a Java exception, a null object, no such method, or an answer of another type.
    template <class R = void>
    R Call(const JavaCallSite& site, std::span<const JavaValue> args) const;
    template <class R = void>
    R Call(const JavaCallSite& site, std::initializer_list<JavaValue> args = {}) const {
        return Call<R>(site, std::span<const JavaValue>(args.begin(), args.size()));
    }
    /// As above, for a method `name` looked up in the class on every call; a call made often
    /// goes through a site that keeps its method ("name"_java).
    template <class R = void>
    R Call(std::string_view name, std::span<const JavaValue> args) const {
        return Call<R>(JavaCallSite(name), args);
    }
    template <class R = void>
    R Call(std::string_view name, std::initializer_list<JavaValue> args = {}) const {
        return Call<R>(JavaCallSite(name), std::span<const JavaValue>(args.begin(), args.size()));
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

extern template void JavaObject::Call<void>(const JavaCallSite&, std::span<const JavaValue>) const;
extern template bool JavaObject::Call<bool>(const JavaCallSite&, std::span<const JavaValue>) const;
extern template std::int32_t JavaObject::Call<std::int32_t>(const JavaCallSite&,
                                                            std::span<const JavaValue>) const;
extern template std::string JavaObject::Call<std::string>(const JavaCallSite&,
                                                          std::span<const JavaValue>) const;
extern template std::optional<std::string> JavaObject::Call<std::optional<std::string>>(
    const JavaCallSite&, std::span<const JavaValue>) const;
extern template JavaObject JavaObject::Call<JavaObject>(const JavaCallSite&,
                                                        std::span<const JavaValue>) const;

}  // namespace platform
