/*
 * Carries values between C++ and Java: the constructors store a value under its kind, As reads it
 * back strictly, and ToJavaObject and FromJavaObject turn it into a Java object and back. Unbox
 * shortcuts FromJavaObject followed by As when the object has the expected class, and falls back
 * to that pair otherwise. The classes, method ids and field ids come from JniCache, so that must
 * be loaded before anything here converts to or from Java objects.
 */
#include "platform/java/JavaValue.h"

#include "platform/java/JavaError.h"
#include "platform/java/JavaMap.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaText.h"
#include "platform/java/JavaVm.h"
#include "platform/java/JniCache.h"

namespace platform {

JavaValue::JavaValue(const JavaObject& object) : value_(object.Ref()) {}
// The MapRef wrapper makes the map a variant alternative of its own; a bare JavaRef would be
// reported as an object.
JavaValue::JavaValue(const JavaMap& map) : value_(MapRef{map.Object().Ref()}) {}
JavaValue::JavaValue(std::shared_ptr<JavaProxy> proxy) : value_(std::move(proxy)) {
    // A null proxy becomes nothing, so a value of kind proxy always starts out with a proxy in it.
    if (!std::get<std::shared_ptr<JavaProxy>>(value_)) value_ = std::monostate{};
}

const char* JavaValue::KindName(Kind kind) {
    // Indexed by the kind, which is itself the variant's index. The enum, the variant's
    // alternatives and these names must therefore keep the same order, and a new kind needs an
    // entry at the same place in all three.
    static const char* const names[] = {"nothing", "bool", "int",    "long",  "float",
                                        "double",  "text", "object", "proxy", "map"};
    return names[static_cast<int>(kind)];
}

namespace {

// Takes the variant as `auto` because its type names the private MapRef. `kind` serves only the
// message, such as "a Java value of kind text where bool is expected". The result refers into the
// variant and lasts no longer than its present content.
template <class T>
const T& Expect(const auto& value, JavaValue::Kind kind, const char* wanted) {
    if (const T* held = std::get_if<T>(&value)) return *held;
    throw JavaError(std::string("a Java value of kind ") + JavaValue::KindName(kind) + " where " + wanted +
                    " is expected");
}

}  // namespace

template <>
bool JavaValue::As<bool>() const {
    return Expect<bool>(value_, GetKind(), "bool");
}
template <>
std::int32_t JavaValue::As<std::int32_t>() const {
    return Expect<std::int32_t>(value_, GetKind(), "int");
}
template <>
std::int64_t JavaValue::As<std::int64_t>() const {
    // Numbers are not widened: a value of kind int, say from a Java Integer, throws here instead
    // of becoming a long.
    return Expect<std::int64_t>(value_, GetKind(), "long");
}
template <>
float JavaValue::As<float>() const {
    return Expect<float>(value_, GetKind(), "float");
}
template <>
double JavaValue::As<double>() const {
    return Expect<double>(value_, GetKind(), "double");
}
template <>
std::optional<std::string> JavaValue::As<std::optional<std::string>>() const {
    // Nothing has to be caught before Expect, which would throw for it.
    if (GetKind() == Kind::Nothing) return std::nullopt;
    return Expect<std::string>(value_, GetKind(), "text");
}
template <>
std::string JavaValue::As<std::string>() const {
    return As<std::optional<std::string>>().value_or(std::string());
}
template <>
JavaObject JavaValue::As<JavaObject>() const {
    if (GetKind() == Kind::Nothing) return JavaObject();
    // Only kind object passes. A map is held as a MapRef, so it throws here, as a proxy does.
    return JavaObject(Expect<JavaRef>(value_, GetKind(), "an object"));
}
template <>
JavaValue JavaValue::As<JavaValue>() const {
    return *this;
}

const JavaRef& JavaValue::Ref() const {
    // The function returns a reference, so kinds without a JavaRef need a lasting null one to
    // refer to. Otherwise the result points into this value and must not outlive it.
    static const JavaRef null;
    if (const JavaRef* ref = std::get_if<JavaRef>(&value_)) return *ref;
    if (const MapRef* map = std::get_if<MapRef>(&value_)) return map->ref;
    return null;
}

const std::shared_ptr<JavaProxy>& JavaValue::Proxy() const {
    static const std::shared_ptr<JavaProxy> none;
    const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&value_);
    return proxy ? *proxy : none;
}

jobject JavaValue::ToJavaObject(JNIEnv* env) const {
    const JniCache& jni = JniCache::Get();
    jobject result = nullptr;
    switch (GetKind()) {
        case Kind::Nothing: return nullptr;
        case Kind::Bool:
            // The argument travels through C varargs, where nothing converts it to the parameter's
            // type; the cast in each of these calls has to match the signature its valueOf id was
            // looked up with.
            result = env->CallStaticObjectMethod(jni.booleanClass, jni.booleanValueOf,
                                                 jboolean(std::get<bool>(value_)));
            break;
        case Kind::Int:
            result = env->CallStaticObjectMethod(jni.integerClass, jni.integerValueOf,
                                                 jint(std::get<std::int32_t>(value_)));
            break;
        case Kind::Long:
            result = env->CallStaticObjectMethod(jni.longClass, jni.longValueOf,
                                                 jlong(std::get<std::int64_t>(value_)));
            break;
        case Kind::Float:
            result = env->CallStaticObjectMethod(jni.floatClass, jni.floatValueOf,
                                                 jfloat(std::get<float>(value_)));
            break;
        case Kind::Double:
            result = env->CallStaticObjectMethod(jni.doubleClass, jni.doubleValueOf,
                                                 jdouble(std::get<double>(value_)));
            break;
        case Kind::Text: return JavaText::ToJava(env, std::get<std::string>(value_));
        case Kind::Proxy: return JavaProxy::JavaInstance(env, Proxy());
        case Kind::Object:
        // A fresh local reference, so the caller owns the result in the same way whatever the kind
        // was. A null reference stays null.
        case Kind::Map: return env->NewLocalRef(Ref().Get());
    }
    // Reached only by the five boxing cases, whose valueOf calls run Java code and can leave an
    // exception pending.
    JavaError::ThrowIfPending(env, "boxing a value for Java");
    return result;
}

JavaValue JavaValue::Boxed() const {
    const Kind kind = GetKind();
    // Relies on bool to double standing next to each other in the enum; a primitive kind added
    // outside that range would be passed on unboxed.
    if (kind < Kind::Bool || kind > Kind::Double) return *this;
    JNIEnv* env = JavaVm::Env();
    // FromLocal deletes the local reference once the global one exists, so boxing leaves no local
    // behind. An int 5 comes back as kind object, holding an Integer.
    return JavaValue(JavaObject(JavaRef::FromLocal(env, ToJavaObject(env))));
}

JavaValue JavaValue::FromJavaObject(JNIEnv* env, jobject object) {
    const JniCache& jni = JniCache::Get();
    // Must come before the class tests: JNI's IsInstanceOf answers true for null with any class,
    // so null would be taken for a String.
    if (object == nullptr) return {};
    if (env->IsInstanceOf(object, jni.stringClass))
        return JavaValue(JavaText::FromJava(env, static_cast<jstring>(object)));
    // The box classes are final, so at most one of these tests matches and their order affects
    // only the cost. Reading the field runs no Java code, so no exception check follows.
    if (env->IsInstanceOf(object, jni.integerClass))
        return JavaValue(std::int32_t(env->GetIntField(object, jni.intValue)));
    if (env->IsInstanceOf(object, jni.booleanClass))
        return JavaValue(env->GetBooleanField(object, jni.booleanValue) == JNI_TRUE);
    if (env->IsInstanceOf(object, jni.longClass))
        return JavaValue(std::int64_t(env->GetLongField(object, jni.longValue)));
    if (env->IsInstanceOf(object, jni.floatClass))
        return JavaValue(float(env->GetFloatField(object, jni.floatValue)));
    if (env->IsInstanceOf(object, jni.doubleClass))
        return JavaValue(double(env->GetDoubleField(object, jni.doubleValue)));
    // Short, Byte and Character have no kind of their own and widen to int: the character 'A'
    // becomes 65, a byte of -1 stays -1. Converting such a value back gives an Integer.
    if (env->IsInstanceOf(object, jni.shortClass))
        return JavaValue(std::int32_t(env->GetShortField(object, jni.shortValue)));
    if (env->IsInstanceOf(object, jni.byteClass))
        return JavaValue(std::int32_t(env->GetByteField(object, jni.byteValue)));
    if (env->IsInstanceOf(object, jni.characterClass))
        return JavaValue(std::int32_t(env->GetCharField(object, jni.charValue)));
    // Java maps land here too and get kind object, not map. The caller keeps its own reference.
    return JavaValue(JavaObject(JavaRef::FromBorrowed(env, object)));
}

namespace {

// The value of a box of the expected class, read from its field; anything else goes the long
// way, which also gives the error for a value of another kind.
template <class T, class J>
T UnboxExpected(JNIEnv* env, jobject object, jclass box, J (JNIEnv::*read)(jobject, jfieldID),
                jfieldID value) {
    // The null test guards the field read below, since IsInstanceOf accepts null. On the long way
    // a null throws for the primitive types, while a Short 7 asked for as int is still found: it
    // becomes an int value, and As returns 7.
    if (object == nullptr || !env->IsInstanceOf(object, box))
        return JavaValue::FromJavaObject(env, object).As<T>();
    return static_cast<T>((env->*read)(object, value));
}

}  // namespace

template <>
bool JavaValue::Unbox<bool>(JNIEnv* env, jobject object) {
    const JniCache& jni = JniCache::Get();
    // The box class, the reader and the field id must belong together: JNI does not check that the
    // field has the type the reader expects.
    return UnboxExpected<bool>(env, object, jni.booleanClass, &JNIEnv::GetBooleanField, jni.booleanValue);
}
template <>
std::int32_t JavaValue::Unbox<std::int32_t>(JNIEnv* env, jobject object) {
    const JniCache& jni = JniCache::Get();
    return UnboxExpected<std::int32_t>(env, object, jni.integerClass, &JNIEnv::GetIntField, jni.intValue);
}
template <>
std::int64_t JavaValue::Unbox<std::int64_t>(JNIEnv* env, jobject object) {
    const JniCache& jni = JniCache::Get();
    return UnboxExpected<std::int64_t>(env, object, jni.longClass, &JNIEnv::GetLongField, jni.longValue);
}
template <>
float JavaValue::Unbox<float>(JNIEnv* env, jobject object) {
    const JniCache& jni = JniCache::Get();
    return UnboxExpected<float>(env, object, jni.floatClass, &JNIEnv::GetFloatField, jni.floatValue);
}
template <>
double JavaValue::Unbox<double>(JNIEnv* env, jobject object) {
    const JniCache& jni = JniCache::Get();
    return UnboxExpected<double>(env, object, jni.doubleClass, &JNIEnv::GetDoubleField, jni.doubleValue);
}
template <>
std::string JavaValue::Unbox<std::string>(JNIEnv* env, jobject object) {
    // Unlike the primitives, null gives "" here, because As<std::string> reads nothing as empty
    // text. An object of another class throws.
    if (object == nullptr || !env->IsInstanceOf(object, JniCache::Get().stringClass))
        return FromJavaObject(env, object).As<std::string>();
    return JavaText::FromJava(env, static_cast<jstring>(object));
}

}  // namespace platform
