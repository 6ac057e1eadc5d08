#pragma once

#include <charconv>
#include <string_view>

namespace apps {

/// Reads a whole argument as a decimal number; false when any of it is not one.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace apps
