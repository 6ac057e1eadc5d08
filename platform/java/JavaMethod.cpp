#include "platform/java/JavaMethod.h"

#include "platform/java/JavaProxy.h"

namespace platform {

JavaMethod::Argument JavaMethod::Argument::Of(JNIEnv* env, const JavaValue& value) {
    const JavaValue::Kind kind = value.GetKind();
    switch (kind) {
        case JavaValue::Kind::Object: return {kind, value.Ref().ClassEntry(env)};
        case JavaValue::Kind::Proxy: return {kind, &value.Proxy()->Interface(env)};
        default: return {kind, nullptr};
    }
}

JavaMethod::JavaMethod(const JavaClassEntry* ownerClass, std::string methodName, bool staticMethod,
                       std::vector<Argument> shape, jmethodID methodId, char resultType)
    : owner(ownerClass),
      name(std::move(methodName)),
      isStatic(staticMethod),
      arguments(std::move(shape)),
      id(methodId),
      result(resultType),
      kindCode(0),
      typed(false) {
    for (const Argument& argument : arguments) {
        kindCode = kindCode << 4 | static_cast<std::uint64_t>(argument.kind);
        typed = typed || argument.type != nullptr;
    }
}

}  // namespace platform
