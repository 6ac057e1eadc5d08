#pragma once

#include <algorithm>
#include <vector>

#include "platform/ui/Listener.h"

namespace platform {

/// A callback field of a component: an ordered list of listeners. Adding appends, removing
/// takes out the last equal entry, invoking calls them in the order they were added.
/// A copy starts empty: listeners are bound at run time to particular objects, and a copied
/// component (Instantiate) must not call into the original's listeners.
template <class... Args>
class Callback {
public:
    using Entry = Listener<Args...>;

    Callback() = default;
    Callback(const Callback&) {}
    Callback& operator=(const Callback&) { return *this; }

    void Add(const Entry& listener) {
        if (listener) listeners_.push_back(listener);
    }
    /// Adds a new listener made of `function` and answers it, for a later Remove.
    Entry Add(typename Entry::Function function) {
        Entry listener(std::move(function));
        Add(listener);
        return listener;
    }
    void Remove(const Entry& listener) {
        auto found = std::find(listeners_.rbegin(), listeners_.rend(), listener);
        if (found != listeners_.rend()) listeners_.erase(std::next(found).base());
    }
    void RemoveAllListeners() { listeners_.clear(); }
    /// Replaces every listener by this one (an empty one leaves the callback unset).
    void Set(const Entry& listener) {
        listeners_.clear();
        Add(listener);
    }

    /// Calls every listener; listeners added or removed meanwhile take effect next time.
    void Invoke(Args... args) const {
        if (listeners_.empty()) return;
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& listener : snapshot) listener(args...);
    }

    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }
    bool Contains(const Entry& listener) const {
        return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
    }

private:
    std::vector<Entry> listeners_;
};

}  // namespace platform
