/*
 * Finds Java classes by name and runs static calls and constructors on them. Each call takes the
 * thread's JNIEnv, has the class entry choose a method by argument kinds, directly or through the
 * call site, and hands it to JavaInvocation.
 */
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
R JavaClass::CallStatic(const JavaCallSite& site, std::span<const JavaValue> args) const {
    JNIEnv* env = JavaVm::Env();
    // The null target makes JavaInvocation call on the class instead of an object.
    return JavaInvocation::Call<R>(env, nullptr, site.Resolve(env, *entry_, true, args), args);
}

// The template body is visible only here, so a new result type needs a line here, its extern twin
// in the header and a JavaInvocation::Call specialisation.
template void JavaClass::CallStatic<void>(const JavaCallSite&, std::span<const JavaValue>) const;
template bool JavaClass::CallStatic<bool>(const JavaCallSite&, std::span<const JavaValue>) const;
template std::int32_t JavaClass::CallStatic<std::int32_t>(const JavaCallSite&,
                                                          std::span<const JavaValue>) const;
template std::string JavaClass::CallStatic<std::string>(const JavaCallSite&,
                                                        std::span<const JavaValue>) const;
template std::optional<std::string> JavaClass::CallStatic<std::optional<std::string>>(
    const JavaCallSite&, std::span<const JavaValue>) const;
template JavaObject JavaClass::CallStatic<JavaObject>(const JavaCallSite&, std::span<const JavaValue>) const;

JavaObject JavaClass::New(std::span<const JavaValue> args) const {
    JNIEnv* env = JavaVm::Env();
    const JavaMethod& constructor = entry_->Resolve(env, "<init>", false, args);
    // Construct returns a local reference, which is handed over to JavaRef here.
    return JavaObject(JavaRef::FromLocal(env, JavaInvocation::Construct(env, constructor, args)));
}

}  // namespace platform
