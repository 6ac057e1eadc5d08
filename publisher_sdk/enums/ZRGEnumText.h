#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "publisher_sdk/enums/ZRGEnums.h"

namespace zrg {

/// Texts of the bridge's values as they cross to the SDK and into its log lines: enumeration
/// members by name (letter case significant), numbers in decimal, flags as "True" / "False".
class ZRGEnumText {
public:
    /// The member's name; the decimal digits of a value that has no member.
    template <class E>
    static std::string Name(E value) {
        for (const auto& [member, name] : ZRGEnumMembers<E>::list)
            if (member == value) return std::string(name);
        return std::to_string(static_cast<std::int32_t>(value));
    }

    /// The member of exactly that name; none for any other text.
    template <class E>
    static std::optional<E> FromName(std::string_view text) {
        for (const auto& [member, name] : ZRGEnumMembers<E>::list)
            if (name == text) return member;
        return std::nullopt;
    }

    /// A member name, or a decimal number, which gives that value whether or not a member
    /// carries it.
    template <class E>
    static std::optional<E> Parse(std::string_view text) {
        if (auto member = FromName<E>(text)) return member;
        if (auto number = ParseDecimal(text)) return static_cast<E>(*number);
        return std::nullopt;
    }

    /// A 32-bit decimal integer with an optional sign; white space around it is allowed.
    static std::optional<std::int32_t> ParseDecimal(std::string_view text);

    static const char* Bool(bool value) { return value ? "True" : "False"; }
};

}  // namespace zrg
