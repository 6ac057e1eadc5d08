/*
 * Keeps one process-wide entry per loaded Java class and, in each entry, the methods already
 * chosen on it. ForName and ForObject look in the registry first and add an entry on a miss;
 * Resolve does the same for methods, asking a Java helper to choose one when no kept method has
 * the same name, staticness and argument shape. Entries and methods are held by unique_ptr and
 * never removed, so the references and pointers handed out stay valid while the containers grow.
 * The registry and each entry have their own lock.
 */
#include "platform/java/JavaClassEntry.h"

#include <memory>
#include <mutex>

#include "platform/java/JavaError.h"
#include "platform/java/JavaText.h"
#include "platform/java/JavaValue.h"
#include "platform/java/JniCache.h"
#include "platform/java/LocalRef.h"

namespace platform {
namespace {

// Never destroyed: Java threads may still call in while the process exits.
struct Registry {
    std::shared_mutex mutex;
    std::unordered_map<std::string, std::unique_ptr<JavaClassEntry>> entries;
    // Classes whose name another loader's class holds in `entries` already.
    std::vector<std::unique_ptr<JavaClassEntry>> namesakes;
};

Registry& TheRegistry() {
    static auto* registry = new Registry;
    return *registry;
}

const JavaClassEntry* Lookup(std::string_view name) {
    Registry& registry = TheRegistry();
    std::shared_lock lock(registry.mutex);
    const auto found = registry.entries.find(std::string(name));
    return found == registry.entries.end() ? nullptr : found->second.get();
}

// The slot is checked again under the exclusive lock, because another thread may have filled it
// after Lookup gave up the shared one. The global reference is made only for a new entry; the
// caller's local one would not outlive its scope.
const JavaClassEntry& Insert(JNIEnv* env, jclass local, std::string name) {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    auto& slot = registry.entries[name];
    if (!slot)
        slot =
            std::make_unique<JavaClassEntry>(static_cast<jclass>(env->NewGlobalRef(local)), std::move(name));
    return *slot;
}

// The Java type a method's parameter must accept for this argument.
jclass ParameterType(const JavaMethod::Argument& arg) {
    const JniCache& jni = JniCache::Get();
    switch (arg.kind) {
        // A null argument has no type of its own, so its place in the type array stays null.
        case JavaValue::Kind::Nothing: return nullptr;
        case JavaValue::Kind::Bool: return jni.booleanType;
        case JavaValue::Kind::Int: return jni.intType;
        case JavaValue::Kind::Long: return jni.longType;
        case JavaValue::Kind::Float: return jni.floatType;
        case JavaValue::Kind::Double: return jni.doubleType;
        case JavaValue::Kind::Text: return jni.stringClass;
        case JavaValue::Kind::Object:
        case JavaValue::Kind::Proxy: return arg.type->Class();
        case JavaValue::Kind::Map: return jni.mapClass;
    }
    return nullptr;
}

// Gives the owner, a dot, the method name and the kind names in brackets, separated by commas;
// used only in error texts.
std::string DescribeShape(std::string_view owner, std::string_view name,
                          std::span<const JavaMethod::Argument> shape) {
    std::string text = std::string(owner) + "." + std::string(name) + "(";
    for (std::size_t i = 0; i < shape.size(); ++i) {
        if (i > 0) text += ", ";
        text += JavaValue::KindName(shape[i].kind);
    }
    return text + ")";
}

}  // namespace

const JavaClassEntry& JavaClassEntry::ForName(JNIEnv* env, std::string_view qualifiedName) {
    if (const JavaClassEntry* known = Lookup(qualifiedName)) return *known;
    std::string slashed(qualifiedName);
    // FindClass wants slashes where the qualified name has dots: java.util.HashMap becomes
    // java/util/HashMap. The registry key keeps the dots.
    for (char& c : slashed) c = c == '.' ? '/' : c;
    LocalRef<jclass> found(env, env->FindClass(slashed.c_str()));
    JavaError::ThrowIfPending(env, "finding Java class " + std::string(qualifiedName));
    return Insert(env, found.Get(), std::string(qualifiedName));
}

// The name alone does not identify a class, since two loaders can each define one of that name. A
// registry hit therefore counts only if IsSameObject confirms it; otherwise the class is sought
// among the namesakes.
const JavaClassEntry& JavaClassEntry::ForObject(JNIEnv* env, jobject object) {
    LocalRef<jclass> objectClass(env, env->GetObjectClass(object));
    LocalRef<jstring> name(
        env, static_cast<jstring>(env->CallObjectMethod(objectClass.Get(), JniCache::Get().classGetName)));
    JavaError::ThrowIfPending(env, "naming the class of a Java object");
    const std::string text = JavaText::FromJava(env, name.Get());
    const JavaClassEntry* known = Lookup(text);
    if (known == nullptr) return Insert(env, objectClass.Get(), text);
    if (env->IsSameObject(known->Class(), objectClass.Get())) return *known;
    // The same name from another class loader: a class of its own, or its methods would be wrong.
    Registry& registry = TheRegistry();
    // Search and insertion share one exclusive lock, so two threads cannot both add the same
    // namesake.
    std::unique_lock lock(registry.mutex);
    for (const auto& namesake : registry.namesakes) {
        if (env->IsSameObject(namesake->Class(), objectClass.Get())) return *namesake;
    }
    return *registry.namesakes.emplace_back(
        std::make_unique<JavaClassEntry>(static_cast<jclass>(env->NewGlobalRef(objectClass.Get())), text));
}

// Looks up under the shared lock, searches with no lock held, then looks up again before storing.
// Find calls into Java, which may be slow or come back into this entry, so it must not run under
// mutex_. A failed search throws before anything is stored, so the next call searches again.
const JavaMethod& JavaClassEntry::Resolve(JNIEnv* env, std::string_view name, bool isStatic,
                                          std::span<const JavaValue> args) const {
    Shape shape;
    shape.reserve(args.size());
    for (const JavaValue& arg : args) shape.push_back(JavaMethod::Argument::Of(env, arg));
    {
        std::shared_lock lock(mutex_);
        if (const JavaMethod* kept = Kept(name, isStatic, shape)) return *kept;
    }
    // The shape is copied into Find, not moved, because the second look-up below still needs it.
    auto found = std::make_unique<const JavaMethod>(Find(env, name, isStatic, shape));
    std::unique_lock lock(mutex_);
    // Another thread may have found it meanwhile: keep one, so that call sites share it.
    if (const JavaMethod* kept = Kept(name, isStatic, shape)) return *kept;
    auto& methods = methods_[std::string(name)];
    // The vector may move its unique_ptrs as it grows, but the methods stay in place, which call
    // sites rely on when they keep raw pointers.
    return *methods.emplace_back(std::move(found));
}

// Shapes must be equal here, not just compatible: a call with other argument kinds gets an entry
// of its own, even if it leads to the same Java method.
const JavaMethod* JavaClassEntry::Kept(std::string_view name, bool isStatic, const Shape& shape) const {
    const auto found = methods_.find(name);
    if (found == methods_.end()) return nullptr;
    for (const auto& method : found->second) {
        if (method->isStatic == isStatic && method->arguments == shape) return method.get();
    }
    return nullptr;
}

// Passes the class, the name and an array of parameter types to the Java finder, then turns the
// reflected method or constructor it answers into a method ID. The ID stays usable because the
// entry's global reference keeps the class loaded.
JavaMethod JavaClassEntry::Find(JNIEnv* env, std::string_view name, bool isStatic, Shape shape) const {
    const JniCache& jni = JniCache::Get();
    LocalRef<jobjectArray> types(
        env, env->NewObjectArray(static_cast<jsize>(shape.size()), jni.classClass, nullptr));
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, shape));
    for (std::size_t i = 0; i < shape.size(); ++i)
        env->SetObjectArrayElement(types.Get(), static_cast<jsize>(i), ParameterType(shape[i]));
    LocalRef<jstring> javaName(env, JavaText::ToJava(env, name));
    LocalRef<jobject> executable(
        env, env->CallStaticObjectMethod(jni.methodFinder, jni.findMethod, class_, javaName.Get(),
                                         jboolean(isStatic), types.Get()));
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, shape));
    // No exception but a null answer means that nothing matches, so the error text is made here.
    if (executable.Get() == nullptr) {
        throw JavaError(std::string("no ") + (isStatic ? "static " : "") + "Java method " +
                        DescribeShape(name_, name, shape));
    }
    const jmethodID id = env->FromReflectedMethod(executable.Get());
    // The one-letter result code, such as 'I' for int, later decides which JNI call function
    // JavaInvocation uses.
    const auto result =
        static_cast<char>(env->CallStaticCharMethod(jni.methodFinder, jni.resultCode, executable.Get()));
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, shape));
    return {this, std::string(name), isStatic, std::move(shape), id, result};
}

}  // namespace platform
