#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

namespace zrg {

/// One slot of the callback registry: at most one callback, stored and read as one whole
/// reference (atomically), so the main thread may store while a listener thread consumes.
template <class Signature>
class ZRGCallbackSlot {
public:
    using Callback = std::function<Signature>;

    /// Replaces the callback without calling the old one; an empty callback empties the slot.
    void Store(Callback callback) {
        slot_.store(callback ? std::make_shared<const Callback>(std::move(callback)) : nullptr);
    }
    void Clear() { slot_.store(nullptr); }
    bool IsSet() const { return slot_.load() != nullptr; }

    /// The once rule: runs the current callback, if any, then empties the slot, unless the
    /// callback stored a new one meanwhile (a callback that registers again keeps its new
    /// registration). A callback that throws leaves the slot as it was.
    template <class... Args>
    void RunOnce(Args&&... args) {
        std::shared_ptr<const Callback> taken = slot_.load();
        if (!taken) return;
        (*taken)(std::forward<Args>(args)...);
        slot_.compare_exchange_strong(taken, nullptr);
    }

    /// The kept rule: runs the current callback, if any; the slot keeps it.
    template <class... Args>
    void RunKept(Args&&... args) const {
        if (std::shared_ptr<const Callback> current = slot_.load()) (*current)(std::forward<Args>(args)...);
    }

private:
    std::atomic<std::shared_ptr<const Callback>> slot_;
};

}  // namespace zrg
