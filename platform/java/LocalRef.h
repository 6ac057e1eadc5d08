#pragma once

#include <utility>

#include <jni.h>

namespace platform {

/// Deletes one JNI local reference at scope end. Threads attached for good never pop their
/// local frame, so the bridge frees every local reference it makes.
template <class T = jobject>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T ref) : env_(env), ref_(ref) {}
    ~LocalRef() {
        if (ref_) env_->DeleteLocalRef(ref_);
    }
    LocalRef(LocalRef&& other) noexcept : env_(other.env_), ref_(std::exchange(other.ref_, nullptr)) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef& operator=(LocalRef&&) = delete;

    T Get() const { return ref_; }
    /// Hands the reference over to the caller, who deletes it.
    T Release() { return std::exchange(ref_, nullptr); }

private:
    JNIEnv* env_;
    T ref_;
};

}  // namespace platform
