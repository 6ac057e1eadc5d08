/*
 * Reads the local clock and converts between a date with time and its fixed-width text. Parse
 * checks the shape first, then reads numbers by position, and checks their ranges last.
 */
#include "platform/device/LocalDateTime.h"

#include <cstdio>
#include <ctime>

namespace platform {
namespace {

// A '0' stands for any digit; every other character must match exactly.
constexpr std::string_view kPattern = "0000-00-00 00:00:00";

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table, so it must already be within 1 to 12.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Expects digits only, as Parse has checked: "2024" builds up as 2, 20, 202, 2024.
int Number(std::string_view text, std::size_t from, std::size_t length) {
    int value = 0;
    for (std::size_t i = from; i < from + length; ++i) {
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

LocalDateTime LocalDateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    localtime_r(&now, &local);
    // A leap second reads as :60; the text form keeps to 0..59.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec > 59 ? 59 : local.tm_sec};
}

std::string LocalDateTime::ToText() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return text;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    if (text.size() != kPattern.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digitWanted = kPattern[i] == '0';
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (digitWanted ? !isDigit : text[i] != kPattern[i]) {
            return std::nullopt;
        }
    }
    const LocalDateTime value{Number(text, 0, 4),  Number(text, 5, 2),  Number(text, 8, 2),
                              Number(text, 11, 2), Number(text, 14, 2), Number(text, 17, 2)};
    // The month tests come before DaysInMonth, and || stops at the first that holds. Digits alone
    // cannot give a negative hour, minute or second, so only their upper ends are tested.
    if (value.year < 1 || value.month < 1 || value.month > 12 || value.day < 1 ||
        value.day > DaysInMonth(value.year, value.month) || value.hour > 23 || value.minute > 59 ||
        value.second > 59) {
        return std::nullopt;
    }
    return value;
}

}  // namespace platform
