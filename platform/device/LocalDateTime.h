#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A calendar date and wall-clock time in the local time zone, to the second, with no zone
/// attached. Its text form is "YYYY-MM-DD HH:MM:SS", and Parse reads exactly that form back.
struct LocalDateTime {
    int year = 1;    ///< [Limit: 1 to 9999]
    int month = 1;   ///< [Limit: 1 to 12]
    int day = 1;     ///< [Limit: 1 to the month's length]
    int hour = 0;    ///< [Limit: 0 to 23]
    int minute = 0;  ///< [Limit: 0 to 59]
    int second = 0;  ///< [Limit: 0 to 59]

    static LocalDateTime Now();
    std::string ToText() const;
    /// None unless `text` is exactly the text form of a valid date and time.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

}  // namespace platform
