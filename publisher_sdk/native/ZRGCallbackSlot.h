#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace zrg {

/// One slot of the callback registry: at most one callback, stored and read as one whole
/// reference, so the main thread may store while a listener thread consumes. The callback itself
/// runs outside the slot's lock.
template <class Signature>
class ZRGCallbackSlot {
public:
    using Callback = std::function<Signature>;

    /// Replaces the callback without calling the old one; an empty callback empties the slot.
    void Store(Callback callback) {
        Exchange(callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr);
    }
    void Clear() { Exchange(nullptr); }
    bool IsSet() const { return Load() != nullptr; }

    /// The once rule: takes the current callback out of the slot, if any, and runs it, so of
    /// reports arriving at once only one finds it. A callback that registers again from inside
    /// itself keeps its new registration; one that throws is put back, unless a new one was
    /// stored meanwhile.
    template <class... Args>
    void RunOnce(Args&&... args) {
        const std::shared_ptr<const Callback> taken = Exchange(nullptr);
        if (!taken) return;
        try {
            (*taken)(std::forward<Args>(args)...);
        } catch (...) {
            std::lock_guard lock(mutex_);
            if (!slot_) slot_ = taken;
            throw;
        }
    }

    /// The kept rule: runs the current callback, if any; the slot keeps it.
    template <class... Args>
    void RunKept(Args&&... args) const {
        if (std::shared_ptr<const Callback> current = Load()) (*current)(std::forward<Args>(args)...);
    }

private:
    std::shared_ptr<const Callback> Load() const {
        std::lock_guard lock(mutex_);
        return slot_;
    }
    // Answers the callback held before; the caller releases it after the lock.
    std::shared_ptr<const Callback> Exchange(std::shared_ptr<const Callback> next) {
        std::lock_guard lock(mutex_);
        slot_.swap(next);
        return next;
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const Callback> slot_;
};

}  // namespace zrg
