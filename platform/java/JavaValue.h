#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include <jni.h>

#include "platform/java/JavaRef.h"

namespace platform {

class JavaObject;
class JavaMap;
class JavaProxy;

/// One boxed argument or answer of a Java call. Its kind picks the Java parameter type:
/// nothing (a null reference), bool (boolean), int (32-bit), long (64-bit), float, double,
/// text (String), object (the object's own class), proxy (its Java interface) or map (Map).
class JavaValue {
public:
    enum class Kind { Nothing, Bool, Int, Long, Float, Double, Text, Object, Proxy, Map };

    JavaValue() = default;
    JavaValue(bool value) : value_(value) {}
    JavaValue(std::int32_t value) : value_(value) {}
    JavaValue(std::int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(std::string_view value) : value_(std::in_place_type<std::string>, value) {}
    JavaValue(const char* value) : value_(std::in_place_type<std::string>, value) {}
    JavaValue(const JavaObject& object);
    JavaValue(const JavaMap& map);
    JavaValue(std::shared_ptr<JavaProxy> proxy);
    template <class P>
    requires std::is_base_of_v<JavaProxy, P> JavaValue(std::shared_ptr<P> proxy)
        : JavaValue(std::shared_ptr<JavaProxy>(std::move(proxy))) {}
    /// Other types would convert silently (a pointer to bool, say): they are refused.
    template <class T>
    JavaValue(T) = delete;

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    /// "nothing", "bool", "int", "long", "float", "double", "text", "object", "proxy" or "map".
    static const char* KindName(Kind kind);

    /// The value as that C++ type; throws JavaError when the kind differs. Text also reads
    /// nothing (a Java null) as "", and optional text as none; an object reads nothing as null.
    template <class T>
    T As() const;

    /// The JNI argument of a bool, int, long, float, double, object or map; zero for the other
    /// kinds, which need a Java object made for them (ToJavaObject).
    jvalue ToJniArgument() const {
        // Unchecked reads: the kind was just tested, and this runs for every argument of a call.
        jvalue value{};
        switch (GetKind()) {
            case Kind::Bool: value.z = *std::get_if<bool>(&value_) ? JNI_TRUE : JNI_FALSE; break;
            case Kind::Int: value.i = *std::get_if<std::int32_t>(&value_); break;
            case Kind::Long: value.j = *std::get_if<std::int64_t>(&value_); break;
            case Kind::Float: value.f = *std::get_if<float>(&value_); break;
            case Kind::Double: value.d = *std::get_if<double>(&value_); break;
            case Kind::Object: value.l = std::get_if<JavaRef>(&value_)->Get(); break;
            case Kind::Map: value.l = std::get_if<MapRef>(&value_)->ref.Get(); break;
            default: break;
        }
        return value;
    }

    /// The object, proxy or map reference; null for the other kinds.
    const JavaRef& Ref() const;
    const std::shared_ptr<JavaProxy>& Proxy() const;

    /// The value as a Java call to an Object parameter needs it: primitives boxed into an
    /// object (Integer, Boolean, ...), other kinds unchanged.
    JavaValue Boxed() const;

    /// A Java object for this value (a new local reference): primitives boxed (Integer, ...),
    /// text as a String, a proxy as its Java proxy, nothing as null.
    jobject ToJavaObject(JNIEnv* env) const;
    /// The value of a Java object: boxed primitives unboxed (byte, short and char as int),
    /// String as text, null as nothing, anything else as an object.
    static JavaValue FromJavaObject(JNIEnv* env, jobject object);
    /// FromJavaObject(env, object).As<T>(), with a single type test for the boxes of bool,
    /// int, long, float and double and for text.
    template <class T>
    static T Unbox(JNIEnv* env, jobject object) {
        return FromJavaObject(env, object).As<T>();
    }

private:
    struct MapRef {
        JavaRef ref;
    };
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, JavaRef,
                 std::shared_ptr<JavaProxy>, MapRef>
        value_;
};

template <>
bool JavaValue::As<bool>() const;
template <>
std::int32_t JavaValue::As<std::int32_t>() const;
template <>
std::int64_t JavaValue::As<std::int64_t>() const;
template <>
float JavaValue::As<float>() const;
template <>
double JavaValue::As<double>() const;
template <>
std::string JavaValue::As<std::string>() const;
template <>
std::optional<std::string> JavaValue::As<std::optional<std::string>>() const;
template <>
JavaObject JavaValue::As<JavaObject>() const;
template <>
JavaValue JavaValue::As<JavaValue>() const;

template <>
bool JavaValue::Unbox<bool>(JNIEnv* env, jobject object);
template <>
std::int32_t JavaValue::Unbox<std::int32_t>(JNIEnv* env, jobject object);
template <>
std::int64_t JavaValue::Unbox<std::int64_t>(JNIEnv* env, jobject object);
template <>
float JavaValue::Unbox<float>(JNIEnv* env, jobject object);
template <>
double JavaValue::Unbox<double>(JNIEnv* env, jobject object);
template <>
std::string JavaValue::Unbox<std::string>(JNIEnv* env, jobject object);

}  // namespace platform
