#pragma once

#include <optional>
#include <utility>
#include <variant>

#include "platform/base/Assert.h"
#include "platform/base/Error.h"

namespace platform {

/// A value read from outside data, or the Error that says why there is none. Reading the
/// value of a failed result (or the error of a good one) is a programmer error.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(Checked(true)); }
    const T& value() const& { return std::get<0>(Checked(true)); }
    T&& value() && { return std::get<0>(std::move(Checked(true))); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }

    const Error& error() const { return std::get<1>(Checked(false)); }

private:
    std::variant<T, Error>& Checked(bool wantValue) {
        PLATFORM_ASSERT(ok() == wantValue, wantValue ? "value of a failed Result" : "error of a good Result");
        return state_;
    }
    const std::variant<T, Error>& Checked(bool wantValue) const {
        return const_cast<Result*>(this)->Checked(wantValue);
    }

    std::variant<T, Error> state_;
};

/// An operation on outside data that gives nothing back: success, or the Error.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const Error& error() const {
        PLATFORM_ASSERT(error_, "error of a good Result");
        return *error_;
    }

private:
    std::optional<Error> error_;
};

}  // namespace platform
