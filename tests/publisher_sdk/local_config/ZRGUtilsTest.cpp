/*
 * Checks the helpers that keep numbers, texts and dates in the shared preference store, and their
 * tolerant number comparisons. The helpers put "Zanro_" before the caller's key, so the tests use
 * the bare key through ZRGUtils and the prefixed one when they look into the file. The store is
 * shared between the tests, which is why they use different keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/device/LocalDateTime.h"
#include "platform/storage/PreferenceStore.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"
#include "publisher_sdk/local_config/ZRGUtils.h"
#include "tests/publisher_sdk/local_config/ApplicationFolder.h"

namespace zrg {
namespace {

using platform::LocalDateTime;

// What the preference file holds after a save, read by a store of its own.
int SavedInt(const std::string& key) {
    // A separate store on the same file sees only what was really written out, not values held in
    // memory by the shared one; -99 marks a key that is not there.
    return platform::PreferenceStore(ZRGSDKManager::Preferences().File()).GetInt(key, -99);
}

TEST(ZRGUtilsTest, TheFirstCheckAnswersTrueOnceAndLeavesOneSaved) {
    EXPECT_TRUE(ZRGUtils::IfFirstCheckPrefs("first_run"));
    EXPECT_FALSE(ZRGUtils::IfFirstCheckPrefs("first_run"));
    EXPECT_FALSE(ZRGUtils::IfFirstCheckPrefs("first_run"));
    EXPECT_EQ(SavedInt("Zanro_first_run"), 1);

    // A 0 written by someone else still counts as never asked.
    ZRGUtils::SavePrefsIntByKeyValue("reset_elsewhere", 0);
    // The value decides, not the presence of the key: a stored 0 gives true once more, and that
    // call leaves the key answering false.
    EXPECT_TRUE(ZRGUtils::IfFirstCheckPrefs("reset_elsewhere"));
    EXPECT_FALSE(ZRGUtils::IfFirstCheckPrefs("reset_elsewhere"));
}

TEST(ZRGUtilsTest, OnlyThePrefixedKeyIsReadAndWritten) {
    platform::PreferenceStore& store = ZRGSDKManager::Preferences();
    // Written straight to the store without the prefix, so the helpers must not see these entries
    // and answer with the caller's default.
    store.SetInt("bare_count", 7);
    store.SetText("bare_text", "elsewhere");
    EXPECT_EQ(ZRGUtils::GetPrefsIntByKey("bare_count", 3), 3);
    EXPECT_EQ(ZRGUtils::GetPrefsStringByKey("bare_text", "none"), "none");

    ZRGUtils::SavePrefsIntByKeyValue("bare_count", 11);
    ZRGUtils::SavePrefsStringByKeyValue("bare_text", "ours");
    // The bare entries keep 7 and "elsewhere" although the helpers have just saved under the same
    // names.
    EXPECT_EQ(store.GetInt("bare_count", 0), 7);
    EXPECT_EQ(store.GetText("bare_text"), "elsewhere");
    EXPECT_EQ(ZRGUtils::GetPrefsIntByKey("bare_count", 3), 11);
    EXPECT_EQ(ZRGUtils::GetPrefsStringByKey("bare_text", "none"), "ours");
    EXPECT_EQ(SavedInt("Zanro_bare_count"), 11);  // saved at once
}

TEST(ZRGUtilsTest, DatesReadBackWhatWasStoredAndDefaultTo1990) {
    EXPECT_EQ(*ZRGUtils::GetDateTimeFromPrefs("never_written"), (LocalDateTime{1990, 1, 1, 0, 0, 0}));

    // Two clock readings enclose the save, so the stored time can be checked without a fixed
    // clock; equality is allowed because the readings may coincide.
    const LocalDateTime before = LocalDateTime::Now();
    ZRGUtils::SaveCurrTime2Prefs("last_seen");
    const LocalDateTime saved = *ZRGUtils::GetDateTimeFromPrefs("last_seen");
    EXPECT_LE(before, saved);
    EXPECT_LE(saved, LocalDateTime::Now());
    EXPECT_EQ(ZRGUtils::GetPrefsStringByKey("last_seen", ""), saved.ToText());

    ZRGUtils::SaveCurrTime2PrefsWithStringDate("given", "2024-02-29 23:59:58");
    // 2024 is a leap year, so 29 February is a valid date here; the same day in 2023 is refused in
    // the next test.
    EXPECT_EQ(*ZRGUtils::GetDateTimeFromPrefs("given"), (LocalDateTime{2024, 2, 29, 23, 59, 58}));

    const std::string today = ZRGUtils::GetTodayDataStr();
    ASSERT_EQ(today.size(), 10u);
    // Ten characters alone would not prove the form, so a time is added and the whole is parsed as
    // a stored date would be.
    EXPECT_TRUE(LocalDateTime::Parse(today + " 00:00:00").has_value()) << today;
}

TEST(ZRGUtilsTest, AStoredTextThatIsNoDateIsKeptAndRaisesAFormatFailure) {
    // A word, a day that 2023 does not have, and a date without its time. Saving checks none of
    // them; the failure comes only on reading.
    for (const char* text : {"tomorrow", "2023-02-29 10:00:00", "2024-01-01"}) {
        ZRGUtils::SaveCurrTime2PrefsWithStringDate("bad_date", text);
        EXPECT_EQ(ZRGUtils::GetPrefsStringByKey("bad_date", ""), text);
        const platform::Result<LocalDateTime> date = ZRGUtils::GetDateTimeFromPrefs("bad_date");
        ASSERT_FALSE(date) << text << " was read as a date";
        const platform::Error& failure = date.error();
        EXPECT_EQ(failure.kind, platform::Error::Kind::Malformed);
        // The error names the prefixed key as it stands in the file, so the entry can be found
        // there.
        EXPECT_EQ(failure.field, "Zanro_bad_date");
        EXPECT_EQ(failure.source, ZRGSDKManager::Preferences().File().string());
        EXPECT_NE(failure.message.find("\"Zanro_bad_date\""), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find(text), std::string::npos) << failure.message;
    }
}

TEST(ZRGUtilsTest, NumbersAreEqualStrictlyInsideTheTolerance) {
    const float nanF = std::numeric_limits<float>::quiet_NaN();
    const double nanD = std::numeric_limits<double>::quiet_NaN();
    // The limit is 0.000001 and is itself excluded: 0.1 and 0.1000005 differ by about 0.0000005
    // and are equal, 0.1 and 0.1000011 are not. Rows with swapped arguments show that the sign of
    // the difference does not matter. NaN equals nothing, not even itself.
    const struct {
        float a, b;
        bool equal;
    } floats[] = {{0.1f, 0.1000005f, true}, {0.1f, 0.1000011f, false}, {0.1000005f, 0.1f, true},
                  {1.f, 1.f, true},         {nanF, nanF, false},       {0.f, nanF, false}};
    for (const auto& c : floats) EXPECT_EQ(ZRGUtils::FloatEqual(c.a, c.b), c.equal) << c.a << " " << c.b;

    const struct {
        double a, b;
        bool equal;
    } doubles[] = {{0.0, 0.000001, false},  {0.000001, 0.0, false}, {1.0, 1.0000005, true},
                   {0.0, 0.00000099, true}, {nanD, 1.0, false},     {nanD, nanD, false}};
    for (const auto& c : doubles) EXPECT_EQ(ZRGUtils::equalDouble(c.a, c.b), c.equal) << c.a << " " << c.b;
}

}  // namespace
}  // namespace zrg
