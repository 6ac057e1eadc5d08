/*
 * Turns text into a 32-bit integer by trimming white space, dropping a plus and accepting only a
 * complete number.
 */
#include "publisher_sdk/enums/ZRGEnumText.h"

#include <charconv>

namespace zrg {

std::optional<std::int32_t> ZRGEnumText::ParseDecimal(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    // from_chars takes a minus but not a plus.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the error catches missing digits and overflow such as 2147483648, the
    // end pointer catches trailing text as in "12a".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace zrg
