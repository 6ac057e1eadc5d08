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

}  // namespace platform
