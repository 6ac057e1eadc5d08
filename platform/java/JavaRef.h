#pragma once

#include <atomic>
#include <memory>

#include <jni.h>

namespace platform {

class JavaClassEntry;

/// Shared ownership of one JNI global reference: copies share it and the last one deletes it,
/// on whatever thread that happens. Also remembers the object's class once it was looked up.
class JavaRef {
public:
    /// The null reference.
    JavaRef() = default;

    /// Takes a local reference: makes the global one and deletes the local one. Null stays null.
    static JavaRef FromLocal(JNIEnv* env, jobject local);
    /// Makes a global reference to `ref` (local or global), which stays the caller's.
    static JavaRef FromBorrowed(JNIEnv* env, jobject ref);

    jobject Get() const { return holder_ ? holder_->ref : nullptr; }
    bool IsNull() const { return Get() == nullptr; }

    /// The class of the object (its run-time class), looked up on first use; null for null.
    const JavaClassEntry* ClassEntry(JNIEnv* env) const {
        if (!holder_) return nullptr;
        const JavaClassEntry* entry = holder_->classEntry.load(std::memory_order_acquire);
        return entry != nullptr ? entry : LookUpClassEntry(env);
    }

private:
    const JavaClassEntry* LookUpClassEntry(JNIEnv* env) const;

    struct Holder {
        explicit Holder(jobject global) : ref(global) {}
        ~Holder();
        jobject ref;
        std::atomic<const JavaClassEntry*> classEntry{nullptr};
    };

    std::shared_ptr<Holder> holder_;
};

}  // namespace platform
