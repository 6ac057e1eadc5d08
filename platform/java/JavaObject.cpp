#include "platform/java/JavaObject.h"

#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaInvocation.h"
#include "platform/java/JavaVm.h"

namespace platform {

template <class R>
R JavaObject::Call(std::string_view name, std::span<const JavaValue> args) const {
    if (IsNull()) throw JavaError("calling Java method " + std::string(name) + " on a null object");
    JNIEnv* env = JavaVm::Env();
    return JavaInvocation::Call<R>(env, *ref_.ClassEntry(env), ref_.Get(), name, args);
}

template void JavaObject::Call<void>(std::string_view, std::span<const JavaValue>) const;
template bool JavaObject::Call<bool>(std::string_view, std::span<const JavaValue>) const;
template std::int32_t JavaObject::Call<std::int32_t>(std::string_view, std::span<const JavaValue>) const;
template std::string JavaObject::Call<std::string>(std::string_view, std::span<const JavaValue>) const;
template std::optional<std::string> JavaObject::Call<std::optional<std::string>>(
    std::string_view, std::span<const JavaValue>) const;
template JavaObject JavaObject::Call<JavaObject>(std::string_view, std::span<const JavaValue>) const;

std::string JavaObject::ClassName() const {
    if (IsNull()) throw JavaError("naming the class of a null Java object");
    return ref_.ClassEntry(JavaVm::Env())->Name();
}

std::string JavaObject::ToString() const { return IsNull() ? "null" : Call<std::string>("toString"); }

}  // namespace platform
