#include "platform/java/JavaClassEntry.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/java/JavaError.h"
#include "platform/java/JavaProxy.h"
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

const JavaClassEntry& Insert(JNIEnv* env, jclass local, std::string name) {
    Registry& registry = TheRegistry();
    std::unique_lock lock(registry.mutex);
    auto& slot = registry.entries[name];
    if (!slot)
        slot =
            std::make_unique<JavaClassEntry>(static_cast<jclass>(env->NewGlobalRef(local)), std::move(name));
    return *slot;
}

// One letter per primitive kind; the class name for objects and proxies, so that arguments
// of other classes resolve afresh.
void AppendArgumentKey(JNIEnv* env, const JavaValue& arg, std::string& key) {
    static constexpr char letters[] = "NZIJFDTOPM";
    const JavaValue::Kind kind = arg.GetKind();
    key += letters[static_cast<int>(kind)];
    if (kind == JavaValue::Kind::Object) {
        key += arg.Ref().ClassEntry(env)->Name();
        key += ';';
    } else if (kind == JavaValue::Kind::Proxy) {
        key += arg.Proxy()->InterfaceName();
        key += ';';
    }
}

jclass ArgumentType(JNIEnv* env, const JavaValue& arg) {
    const JniCache& jni = JniCache::Get();
    switch (arg.GetKind()) {
        case JavaValue::Kind::Nothing: return nullptr;
        case JavaValue::Kind::Bool: return jni.booleanType;
        case JavaValue::Kind::Int: return jni.intType;
        case JavaValue::Kind::Long: return jni.longType;
        case JavaValue::Kind::Float: return jni.floatType;
        case JavaValue::Kind::Double: return jni.doubleType;
        case JavaValue::Kind::Text: return jni.stringClass;
        case JavaValue::Kind::Object: return arg.Ref().ClassEntry(env)->Class();
        case JavaValue::Kind::Proxy:
            return JavaClassEntry::ForName(env, arg.Proxy()->InterfaceName()).Class();
        case JavaValue::Kind::Map: return jni.mapClass;
    }
    return nullptr;
}

// The shapes this thread resolved last: a hit needs no lock and no hashing, which keeps a
// repeated call close to a raw JNI call. Plain data, so that the thread-local array needs no
// initialisation guard; shapes with longer names or keys go to the shared cache only.
// Resolved methods never change, so the copies stay right.
struct RecentShape {
    static constexpr std::size_t kNameSize = 40;
    static constexpr std::size_t kKeySize = 15;
    const JavaClassEntry* owner;
    JavaMethod method;
    bool isStatic;
    std::uint8_t nameLength, keyLength;
    char name[kNameSize];
    char key[kKeySize];

    bool Matches(const JavaClassEntry* o, std::string_view n, bool s, std::string_view k) const {
        return owner == o && isStatic == s && nameLength == n.size() && keyLength == k.size() &&
               std::equal(n.begin(), n.end(), name) && std::equal(k.begin(), k.end(), key);
    }
};
constexpr std::size_t kRecentShapes = 16;
// Initial-exec TLS: the bridge is linked into programs, and the default model of
// position-independent code would cost a call per access.
[[gnu::tls_model("initial-exec")]] thread_local RecentShape recentShapes[kRecentShapes];
[[gnu::tls_model("initial-exec")]] thread_local std::size_t nextRecentShape = 0;

// Newest first: a loop of one call shape finds it at once.
const JavaMethod* FindRecent(const JavaClassEntry* owner, std::string_view name, bool isStatic,
                             std::string_view key) {
    for (std::size_t age = 1; age <= kRecentShapes; ++age) {
        const RecentShape& shape = recentShapes[(nextRecentShape - age) % kRecentShapes];
        if (shape.Matches(owner, name, isStatic, key)) return &shape.method;
    }
    return nullptr;
}

void RememberRecent(const JavaClassEntry* owner, std::string_view name, bool isStatic, std::string_view key,
                    const JavaMethod& method) {
    if (name.size() > RecentShape::kNameSize || key.size() > RecentShape::kKeySize) return;
    RecentShape& slot = recentShapes[nextRecentShape++ % kRecentShapes];
    slot.owner = owner;
    slot.method = method;
    slot.isStatic = isStatic;
    slot.nameLength = static_cast<std::uint8_t>(name.size());
    slot.keyLength = static_cast<std::uint8_t>(key.size());
    std::copy(name.begin(), name.end(), slot.name);
    std::copy(key.begin(), key.end(), slot.key);
}

std::string DescribeShape(std::string_view owner, std::string_view name, std::span<const JavaValue> args) {
    std::string text = std::string(owner) + "." + std::string(name) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i > 0) text += ", ";
        text += JavaValue::KindName(args[i].GetKind());
    }
    return text + ")";
}

}  // namespace

const JavaClassEntry& JavaClassEntry::ForName(JNIEnv* env, std::string_view qualifiedName) {
    if (const JavaClassEntry* known = Lookup(qualifiedName)) return *known;
    std::string slashed(qualifiedName);
    for (char& c : slashed) c = c == '.' ? '/' : c;
    LocalRef<jclass> found(env, env->FindClass(slashed.c_str()));
    JavaError::ThrowIfPending(env, "finding Java class " + std::string(qualifiedName));
    return Insert(env, found.Get(), std::string(qualifiedName));
}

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
    std::unique_lock lock(registry.mutex);
    for (const auto& namesake : registry.namesakes) {
        if (env->IsSameObject(namesake->Class(), objectClass.Get())) return *namesake;
    }
    return *registry.namesakes.emplace_back(
        std::make_unique<JavaClassEntry>(static_cast<jclass>(env->NewGlobalRef(objectClass.Get())), text));
}

JavaMethod JavaClassEntry::Resolve(JNIEnv* env, std::string_view name, bool isStatic,
                                   std::span<const JavaValue> args) const {
    std::string key;
    for (const JavaValue& arg : args) AppendArgumentKey(env, arg, key);
    if (const JavaMethod* recent = FindRecent(this, name, isStatic, key)) return *recent;
    const JavaMethod method = ResolveShared(env, name, isStatic, args, key);
    RememberRecent(this, name, isStatic, key, method);
    return method;
}

JavaMethod JavaClassEntry::ResolveShared(JNIEnv* env, std::string_view name, bool isStatic,
                                         std::span<const JavaValue> args, const std::string& key) const {
    {
        std::shared_lock lock(mutex_);
        const auto found = methods_.find(name);
        if (found != methods_.end()) {
            for (const Shape& shape : found->second) {
                if (shape.isStatic == isStatic && shape.argumentKey == key) return shape.method;
            }
        }
    }
    const JavaMethod method = Find(env, name, isStatic, args);
    std::unique_lock lock(mutex_);
    auto& shapes = methods_[std::string(name)];
    for (const Shape& shape : shapes) {
        if (shape.isStatic == isStatic && shape.argumentKey == key) return shape.method;
    }
    shapes.push_back({key, isStatic, method});
    return method;
}

JavaMethod JavaClassEntry::Find(JNIEnv* env, std::string_view name, bool isStatic,
                                std::span<const JavaValue> args) const {
    const JniCache& jni = JniCache::Get();
    LocalRef<jobjectArray> types(
        env, env->NewObjectArray(static_cast<jsize>(args.size()), jni.classClass, nullptr));
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, args));
    for (std::size_t i = 0; i < args.size(); ++i)
        env->SetObjectArrayElement(types.Get(), static_cast<jsize>(i), ArgumentType(env, args[i]));
    LocalRef<jstring> javaName(env, JavaText::ToJava(env, name));
    LocalRef<jobject> executable(
        env, env->CallStaticObjectMethod(jni.methodFinder, jni.findMethod, class_, javaName.Get(),
                                         jboolean(isStatic), types.Get()));
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, args));
    if (executable.Get() == nullptr) {
        throw JavaError(std::string("no ") + (isStatic ? "static " : "") + "Java method " +
                        DescribeShape(name_, name, args));
    }
    JavaMethod method{
        env->FromReflectedMethod(executable.Get()),
        static_cast<char>(env->CallStaticCharMethod(jni.methodFinder, jni.resultCode, executable.Get()))};
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, args));
    return method;
}

}  // namespace platform
