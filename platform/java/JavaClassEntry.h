#pragma once

#include <memory>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <jni.h>

#include "platform/java/JavaMethod.h"

namespace platform {

class JavaValue;

/// One loaded Java class: a global reference, its name, and the methods chosen on it so far,
/// kept by name and call shape. Entries live for the whole process.
class JavaClassEntry {
public:
    /// The class of that fully qualified name ("java.util.HashMap"); throws JavaError with the
    /// Java description when it cannot be loaded.
    static const JavaClassEntry& ForName(JNIEnv* env, std::string_view qualifiedName);
    /// The run-time class of a non-null object.
    static const JavaClassEntry& ForObject(JNIEnv* env, jobject object);

    jclass Class() const { return class_; }
    const std::string& Name() const { return name_; }

    /// The method (name "<init>" for a constructor) that accepts these arguments, chosen once
    /// per shape and kept; throws JavaError naming the class, the method and the kinds when
    /// there is none.
    const JavaMethod& Resolve(JNIEnv* env, std::string_view name, bool isStatic,
                              std::span<const JavaValue> args) const;

    JavaClassEntry(jclass globalClass, std::string name) : class_(globalClass), name_(std::move(name)) {}

private:
    using Shape = std::vector<JavaMethod::Argument>;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    // The method kept for this shape, or null; the caller holds the lock.
    const JavaMethod* Kept(std::string_view name, bool isStatic, const Shape& shape) const;
    JavaMethod Find(JNIEnv* env, std::string_view name, bool isStatic, Shape shape) const;

    jclass class_;
    std::string name_;
    mutable std::shared_mutex mutex_;
    mutable std::unordered_map<std::string, std::vector<std::unique_ptr<const JavaMethod>>, NameHash,
                               std::equal_to<>>
        methods_;
};

}  // namespace platform
