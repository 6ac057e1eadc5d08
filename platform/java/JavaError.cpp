/*
 * Turns a pending Java exception into a C++ JavaError, leaving none pending on the thread.
 */
#include "platform/java/JavaError.h"

#include "platform/java/JavaText.h"
#include "platform/java/JniCache.h"
#include "platform/java/LocalRef.h"

namespace platform {

void JavaError::ThrowIfPending(JNIEnv* env, std::string_view context) {
    if (!env->ExceptionCheck()) return;
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    // Cleared before toString is called, since JNI does not allow calling Java methods with an
    // exception pending.
    env->ExceptionClear();
    std::string description = std::string(context) + ": ";
    // Without the cached toString method the throwable cannot be described, so a fixed text stands
    // in.
    if (JniCache::Get().objectToString == nullptr)
        throw JavaError(description + "a Java exception while the bridge starts");
    LocalRef<jstring> text(
        env, static_cast<jstring>(env->CallObjectMethod(thrown.Get(), JniCache::Get().objectToString)));
    // toString can throw too; that second exception is cleared as well, and the context is still
    // reported.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        description += "a Java exception whose description failed";
    } else {
        description += JavaText::FromJava(env, text.Get());
    }
    throw JavaError(description);
}

}  // namespace platform
