#include "platform/java/JavaClassEntry.h"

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
    if (!slot) slot = std::make_unique<JavaClassEntry>(static_cast<jclass>(env->NewGlobalRef(local)), std::move(name));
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
        case JavaValue::Kind::Proxy: return JavaClassEntry::ForName(env, arg.Proxy()->InterfaceName()).Class();
        case JavaValue::Kind::Map: return jni.mapClass;
    }
    return nullptr;
}

// The shapes this thread resolved last: a hit needs no lock and no hashing, which keeps a
// repeated call close to a raw JNI call. Resolved methods never change, so copies stay right.
struct RecentShape {
    const JavaClassEntry* owner = nullptr;
    bool isStatic = false;
    std::string name;
    std::string argumentKey;
    JavaMethod method{};
};
constexpr std::size_t kRecentShapes = 16;
// Initial-exec TLS: the bridge is linked into programs, and the default model of
// position-independent code would cost a call per access.
[[gnu::tls_model("initial-exec")]] thread_local RecentShape recentShapes[kRecentShapes];
[[gnu::tls_model("initial-exec")]] thread_local std::size_t nextRecentShape = 0;

// Names and keys are short: an inline loop beats a call to memcmp.
bool SameText(const std::string& stored, std::string_view text) {
    if (stored.size() != text.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (stored[i] != text[i]) return false;
    }
    return true;
}

// Newest first: a loop of one call shape finds it at once.
const JavaMethod* FindRecent(const JavaClassEntry* owner, std::string_view name, bool isStatic, std::string_view key) {
    for (std::size_t age = 1; age <= kRecentShapes; ++age) {
        const RecentShape& shape = recentShapes[(nextRecentShape - age) % kRecentShapes];
        if (shape.owner == owner && shape.isStatic == isStatic && SameText(shape.name, name) &&
            SameText(shape.argumentKey, key)) {
            return &shape.method;
        }
    }
    return nullptr;
}

void RememberRecent(const JavaClassEntry* owner, std::string_view name, bool isStatic, std::string_view key,
                    const JavaMethod& method) {
    RecentShape& slot = recentShapes[nextRecentShape++ % kRecentShapes];
    slot.owner = owner;
    slot.isStatic = isStatic;
    slot.name = name;
    slot.argumentKey = key;
    slot.method = method;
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
    LocalRef<jstring> name(env, static_cast<jstring>(env->CallObjectMethod(objectClass.Get(), JniCache::Get().classGetName)));
    JavaError::ThrowIfPending(env, "naming the class of a Java object");
    const std::string text = JavaText::FromJava(env, name.Get());
    if (const JavaClassEntry* known = Lookup(text)) return *known;
    return Insert(env, objectClass.Get(), text);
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

JavaMethod JavaClassEntry::Find(JNIEnv* env, std::string_view name, bool isStatic, std::span<const JavaValue> args) const {
    const JniCache& jni = JniCache::Get();
    LocalRef<jobjectArray> types(env, env->NewObjectArray(static_cast<jsize>(args.size()), jni.classClass, nullptr));
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, args));
    for (std::size_t i = 0; i < args.size(); ++i) env->SetObjectArrayElement(types.Get(), static_cast<jsize>(i), ArgumentType(env, args[i]));
    LocalRef<jstring> javaName(env, JavaText::ToJava(env, name));
    LocalRef<jobject> executable(env, env->CallStaticObjectMethod(jni.methodFinder, jni.findMethod, class_, javaName.Get(),
                                                                 jboolean(isStatic), types.Get()));
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, args));
    if (executable.Get() == nullptr) {
        throw JavaError(std::string("no ") + (isStatic ? "static " : "") + "Java method " + DescribeShape(name_, name, args));
    }
    JavaMethod method{env->FromReflectedMethod(executable.Get()),
                      static_cast<char>(env->CallStaticCharMethod(jni.methodFinder, jni.resultCode, executable.Get()))};
    JavaError::ThrowIfPending(env, "resolving " + DescribeShape(name_, name, args));
    return method;
}

}  // namespace platform
