#include "platform/java/JavaClass.h"

#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaInvocation.h"
#include "platform/java/JavaVm.h"

namespace platform {

JavaClass JavaClass::Find(std::string_view qualifiedName) {
    return JavaClass(JavaClassEntry::ForName(JavaVm::Env(), qualifiedName));
}

const std::string& JavaClass::Name() const { return entry_->Name(); }

template <class R>
R JavaClass::CallStatic(std::string_view name, std::span<const JavaValue> args) const {
    return JavaInvocation::Call<R>(JavaVm::Env(), *entry_, nullptr, name, args);
}

template void JavaClass::CallStatic<void>(std::string_view, std::span<const JavaValue>) const;
template bool JavaClass::CallStatic<bool>(std::string_view, std::span<const JavaValue>) const;
template std::int32_t JavaClass::CallStatic<std::int32_t>(std::string_view, std::span<const JavaValue>) const;
template std::string JavaClass::CallStatic<std::string>(std::string_view, std::span<const JavaValue>) const;
template std::optional<std::string> JavaClass::CallStatic<std::optional<std::string>>(
    std::string_view, std::span<const JavaValue>) const;
template JavaObject JavaClass::CallStatic<JavaObject>(std::string_view, std::span<const JavaValue>) const;

JavaObject JavaClass::New(std::span<const JavaValue> args) const {
    JNIEnv* env = JavaVm::Env();
    return JavaObject(JavaRef::FromLocal(env, JavaInvocation::Construct(env, *entry_, args)));
}

}  // namespace platform
