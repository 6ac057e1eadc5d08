#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/java/JavaCallSite.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaValue.h"

namespace platform {

class JavaClassEntry;

/// A handle to a Java class found by its fully qualified name, with static calls and
/// construction chosen by the kinds of the boxed arguments. Classes stay loaded for the life of
/// the process, so a handle is cheap to copy and to drop.
class JavaClass {
public:
    /// Throws JavaError with the Java description (NoClassDefFoundError, ...) when the class
    /// cannot be loaded.
    static JavaClass Find(std::string_view qualifiedName);

    const std::string& Name() const;

    /// As JavaObject::Call, for a public static method.
    template <class R = void>
    R CallStatic(const JavaCallSite& site, std::span<const JavaValue> args) const;
    template <class R = void>
    R CallStatic(const JavaCallSite& site, std::initializer_list<JavaValue> args = {}) const {
        return CallStatic<R>(site, std::span<const JavaValue>(args.begin(), args.size()));
    }
    template <class R = void>
    R CallStatic(std::string_view name, std::span<const JavaValue> args) const {
        return CallStatic<R>(JavaCallSite(name), args);
    }
    template <class R = void>
    R CallStatic(std::string_view name, std::initializer_list<JavaValue> args = {}) const {
        return CallStatic<R>(JavaCallSite(name), std::span<const JavaValue>(args.begin(), args.size()));
    }

    /// A new object made by the public constructor that accepts the arguments' kinds.
    JavaObject New(std::span<const JavaValue> args) const;
    JavaObject New(std::initializer_list<JavaValue> args = {}) const {
        return New(std::span<const JavaValue>(args.begin(), args.size()));
    }

private:
    explicit JavaClass(const JavaClassEntry& entry) : entry_(&entry) {}

    const JavaClassEntry* entry_;
};

extern template void JavaClass::CallStatic<void>(const JavaCallSite&, std::span<const JavaValue>) const;
extern template bool JavaClass::CallStatic<bool>(const JavaCallSite&, std::span<const JavaValue>) const;
extern template std::int32_t JavaClass::CallStatic<std::int32_t>(const JavaCallSite&,
                                                                 std::span<const JavaValue>) const;
extern template std::string JavaClass::CallStatic<std::string>(const JavaCallSite&,
                                                               std::span<const JavaValue>) const;
extern template std::optional<std::string> JavaClass::CallStatic<std::optional<std::string>>(
    const JavaCallSite&, std::span<const JavaValue>) const;
extern template JavaObject JavaClass::CallStatic<JavaObject>(const JavaCallSite&,
                                                             std::span<const JavaValue>) const;

}  // namespace platform
