#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

/// One entry of a Callback: a function with an identity. Copies share the identity, so the
/// copy a caller kept removes the entry it added, and two lambdas never compare equal by
/// accident.
template <class... Args>
class Listener {
public:
    using Function = std::function<void(Args...)>;

    Listener() = default;
    explicit Listener(Function function) : id_(NextId()), function_(std::move(function)) {}

    void operator()(Args... args) const {
        if (function_) function_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(function_); }
    bool operator==(const Listener& other) const { return id_ == other.id_; }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::uint64_t id_ = 0;  // 0: the empty listener
    Function function_;
};

}  // namespace platform
