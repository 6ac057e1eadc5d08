#include "publisher_sdk/local_config/PrefPair.h"

#include <charconv>

namespace zrg {

std::string PrefPair::ValueText() const {
    if (const auto* text = std::get_if<std::string>(&Value)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&Value)) return std::to_string(*integer);
    if (const auto* large = std::get_if<std::uint64_t>(&Value)) return std::to_string(*large);
    if (const auto* flag = std::get_if<bool>(&Value)) return *flag ? "True" : "False";
    if (const auto* real = std::get_if<float>(&Value)) {
        char digits[32];
        const auto written = std::to_chars(digits, digits + sizeof digits, *real);
        return std::string(digits, written.ptr);
    }
    return "";
}

}  // namespace zrg
