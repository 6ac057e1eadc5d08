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

    /// The once rule: runs the current callback, if any, then empties the slot, unless the
    /// callback stored a new one meanwhile (a callback that registers again keeps its new
    /// registration). A callback that throws leaves the slot as it was.
    template <class... Args>
    void RunOnce(Args&&... args) {
        std::shared_ptr<const Callback> taken = Load();
        if (!taken) return;
        (*taken)(std::forward<Args>(args)...);
        std::shared_ptr<const Callback> cleared;
        std::lock_guard lock(mutex_);
        if (slot_ == taken) cleared = std::exchange(slot_, nullptr);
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
    void Exchange(std::shared_ptr<const Callback> next) {
        std::lock_guard lock(mutex_);
        slot_.swap(next);  // the old callback is released after the lock
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const Callback> slot_;
};

}  // namespace zrg
