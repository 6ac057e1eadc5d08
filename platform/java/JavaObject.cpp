#include "platform/java/JavaObject.h"

#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaInvocation.h"
#include "platform/java/JavaVm.h"

namespace platform {

template <class R>
R JavaObject::Call(const JavaCallSite& site, std::span<const JavaValue> args) const {
    if (IsNull()) throw JavaError("calling Java method " + std::string(site.Name()) + " on a null object");
    JNIEnv* env = JavaVm::Env();
    const JavaMethod& method = site.Resolve(env, *ref_.ClassEntry(env), false, args);
    return JavaInvocation::Call<R>(env, ref_.Get(), method, args);
}

template void JavaObject::Call<void>(const JavaCallSite&, std::span<const JavaValue>) const;
template bool JavaObject::Call<bool>(const JavaCallSite&, std::span<const JavaValue>) const;
template std::int32_t JavaObject::Call<std::int32_t>(const JavaCallSite&, std::span<const JavaValue>) const;
template std::string JavaObject::Call<std::string>(const JavaCallSite&, std::span<const JavaValue>) const;
template std::optional<std::string> JavaObject::Call<std::optional<std::string>>(
    const JavaCallSite&, std::span<const JavaValue>) const;
template JavaObject JavaObject::Call<JavaObject>(const JavaCallSite&, std::span<const JavaValue>) const;

std::string JavaObject::ClassName() const {
    if (IsNull()) throw JavaError("naming the class of a null Java object");
    return ref_.ClassEntry(JavaVm::Env())->Name();
}

std::string JavaObject::ToString() const { return IsNull() ? "null" : Call<std::string>("toString"); }

}  // namespace platform
