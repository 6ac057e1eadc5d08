/*
 * Checks that the 19-character text form of a date and time survives a round trip, that Parse
 * refuses looser spellings and impossible dates, and that Now follows the local clock.
 */
#include "platform/device/LocalDateTime.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LocalDateTimeTest, TextFormReadsBackExactlyWhatItWrites) {
    // Year 1 has to be padded to four digits, as 0001-12-31 07:05:03, to reach the 19 characters.
    const LocalDateTime values[] = {
        LocalDateTime::Now(), {1990, 1, 1, 0, 0, 0},   {2024, 2, 29, 23, 59, 59},
        {1, 12, 31, 7, 5, 3}, {9999, 6, 30, 12, 0, 1},
    };
    for (const LocalDateTime& value : values) {
        const std::string text = value.ToText();
        EXPECT_EQ(text.size(), 19u);
        EXPECT_EQ(LocalDateTime::Parse(text), value) << text;
    }
    EXPECT_EQ((LocalDateTime{1990, 1, 1, 0, 0, 0}).ToText(), "1990-01-01 00:00:00");
}

TEST(LocalDateTimeTest, AnythingButAValidDateInTheTextFormDoesNotParse) {
    // Leap years follow the Gregorian rule: 1900 divides by 100 but not by 400, so its February 29
    // is refused, while the one in 2000 below is accepted.
    for (const char* text :
         {"", "1990-01-01", "1990-01-01 00:00:00 ", " 1990-01-01 00:00:00", "1990-1-01 00:00:00",
          "1990/01/01 00:00:00", "1990-01-01T00:00:00", "0000-01-01 00:00:00", "1990-13-01 00:00:00",
          "1990-00-10 00:00:00", "2023-02-29 00:00:00", "1900-02-29 00:00:00", "1990-04-31 00:00:00",
          "1990-01-01 24:00:00", "1990-01-01 00:60:00", "1990-01-01 00:00:60", "1990-01-01 +0:00:00",
          "not a date"}) {
        EXPECT_EQ(LocalDateTime::Parse(text), std::nullopt) << text;
    }
    EXPECT_TRUE(LocalDateTime::Parse("2000-02-29 00:00:00").has_value());
}

TEST(LocalDateTimeTest, NowIsTheLocalClock) {
    const std::time_t before = std::time(nullptr);
    const LocalDateTime now = LocalDateTime::Now();
    std::tm local{};
    localtime_r(&before, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    EXPECT_EQ(now.year, local.tm_year + 1900);
    EXPECT_EQ(now.month, local.tm_mon + 1);
    EXPECT_LE(now.year, 9999);
}

}  // namespace
}  // namespace platform
