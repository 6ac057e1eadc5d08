#include "platform/java/JavaRef.h"

#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaVm.h"

namespace platform {

JavaRef JavaRef::FromLocal(JNIEnv* env, jobject local) {
    JavaRef ref = FromBorrowed(env, local);
    if (local != nullptr) env->DeleteLocalRef(local);
    return ref;
}

JavaRef JavaRef::FromBorrowed(JNIEnv* env, jobject ref) {
    JavaRef result;
    if (ref != nullptr) result.holder_ = std::make_shared<Holder>(env->NewGlobalRef(ref));
    return result;
}

const JavaClassEntry* JavaRef::LookUpClassEntry(JNIEnv* env) const {
    // Two threads may both look it up; they find the same entry.
    const JavaClassEntry* entry = &JavaClassEntry::ForObject(env, holder_->ref);
    holder_->classEntry.store(entry, std::memory_order_release);
    return entry;
}

JavaRef::Holder::~Holder() {
    if (ref == nullptr || !JavaVm::IsRunning()) return;
    try {
        JavaVm::Env()->DeleteGlobalRef(ref);
    } catch (...) {
        // The thread could not attach: the reference stays with the VM, which outlives us.
    }
}

}  // namespace platform
