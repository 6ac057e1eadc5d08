/*
 * Resolves a method that its call site has not kept yet and stores it for later calls.
 */
#include "platform/java/JavaCallSite.h"

#include "platform/java/JavaClassEntry.h"

namespace platform {

const JavaMethod& JavaCallSite::ResolveAndKeep(JNIEnv* env, const JavaClassEntry& owner, bool isStatic,
                                               std::span<const JavaValue> args) const {
    const JavaMethod& method = owner.Resolve(env, name_, isStatic, args);
    // The release store pairs with the acquire load in Resolve, so a reader sees a complete
    // method.
    kept_[next_.fetch_add(1, std::memory_order_relaxed) % kKept].store(&method, std::memory_order_release);
    return method;
}

}  // namespace platform
