#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

class PlistValue;

/// A plist date: microseconds since 1970-01-01 00:00:00 UTC.
using PlistDate = std::chrono::sys_time<std::chrono::microseconds>;
using PlistData = std::vector<std::uint8_t>;
using PlistArray = std::vector<PlistValue>;
/// Entries in the order the file lists them.
using PlistDictionary = std::vector<std::pair<std::string, PlistValue>>;

/// One typed value of a property list: text, integer (signed, or unsigned above the signed
/// range), real, flag, date, data, list or dictionary.
class PlistValue {
public:
    using Storage = std::variant<std::string, std::int64_t, std::uint64_t, double, bool, PlistDate, PlistData,
                                 PlistArray, PlistDictionary>;

    PlistValue() = default;
    template <typename T>
    requires std::is_constructible_v<Storage, T&&> PlistValue(T&& value)
        : storage_(std::forward<T>(value)) {}  // implicit, so dictionaries read as literals

    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(storage_);
    }
    /// The value as T, or null when it holds another kind.
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&storage_);
    }
    const Storage& Get() const { return storage_; }

    friend bool operator==(const PlistValue&, const PlistValue&) = default;

private:
    Storage storage_;
};

}  // namespace platform
