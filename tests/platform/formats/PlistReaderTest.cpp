/*
 * Checks that PlistReader turns property lists, from files and from text in memory, into ordered
 * entries with typed values, and turns unusable input into errors. One expected dictionary serves
 * both the XML and the binary fixture, so the two formats are held to the same entries. Dates are
 * also checked apart, under a shifted local time zone and for years far from the epoch. The
 * failing cases check the kind of the error and that its text names the source or the entry at
 * fault.
 */
#include "platform/formats/PlistReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

const std::filesystem::path kData = std::filesystem::path(FORMATS_TEST_DATA);

// The values both fixture files hold (written by python's plistlib, in this order).
PlistDictionary ExpectedAllKinds() {
    using std::chrono::seconds;
    // The C++ type of a value counts as much as its number, hence the spelled-out int64 and string
    // values. The entry "large" is 2^53 + 1, which a double cannot hold: a reader that went
    // through double would give 9007199254740992 and fail.
    return {
        {"name", std::string("箱子 box")},
        {"count", std::int64_t{42}},
        {"negative", std::int64_t{-5}},
        {"large", std::int64_t{9007199254740993}},
        {"ratio", 0.1},
        {"enabled", true},
        {"disabled", false},
        {"launched", PlistDate(seconds(1715934615))},   // 2024-05-17 08:30:15 UTC
        {"before2001", PlistDate(seconds(631152000))},  // 1990-01-01 00:00:00 UTC
        {"blob", PlistData{0x00, 0x01, 0xfe, 0xff}},
        {"list", PlistArray{std::string("a"), std::int64_t{2}, PlistArray{true}}},
        {"nested", PlistDictionary{{"inner", std::string("value")},
                                   {"depth", PlistDictionary{{"n", std::int64_t{1}}}}}},
    };
}

class PlistReaderFiles : public testing::TestWithParam<const char*> {};

// Runs once for each fixture name in the instantiation below; the name is joined to kData.
TEST_P(PlistReaderFiles, EveryKindOfValueComesBackTypedAndInFileOrder) {
    const Result<PlistDictionary> result = PlistReader::ReadFile(kData / GetParam());
    ASSERT_TRUE(result) << result.error().message;
    const PlistDictionary expected = ExpectedAllKinds();
    // Must hold before the loop, which indexes the result with the positions of the expected list
    // and would run past the end of a shorter one.
    ASSERT_EQ(result->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*result)[i].first, expected[i].first);
        EXPECT_TRUE((*result)[i].second == expected[i].second) << "entry " << expected[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(XmlAndBinary, PlistReaderFiles,
                         testing::Values("all_kinds.xml.plist", "all_kinds.bin.plist"));

TEST(PlistReaderTest, DatesDoNotDependOnTheLocalTimeZone) {
    const char* before = std::getenv("TZ");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    // The pointer itself is later compared with null and not read, which keeps an unset TZ apart
    // from an empty one.
    const std::string saved = before ? before : "";
    setenv("TZ", "CST-8", 1);  // a POSIX zone eight hours east, no zone database needed
    tzset();
    // Both files are read while the zone is shifted. A reader that took the XML date for local
    // time would be 8 * 3600 = 28800 seconds off and give 1715905815 instead of 1715934615.
    const Result<PlistDictionary> xml = PlistReader::ReadFile(kData / "all_kinds.xml.plist");
    const Result<PlistDictionary> binary = PlistReader::ReadFile(kData / "all_kinds.bin.plist");
    if (before) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    // Checked after TZ is restored: a failed ASSERT returns from the test at once and would
    // otherwise leave the shifted zone to the tests that follow.
    ASSERT_TRUE(xml && binary);
    // Index 7 is the entry "launched" of ExpectedAllKinds.
    EXPECT_TRUE((*xml)[7].second == ExpectedAllKinds()[7].second);
    EXPECT_TRUE((*binary)[7].second == ExpectedAllKinds()[7].second);
}

TEST(PlistReaderTest, DatesFarFromTheEpochKeepTheirYear) {
    // Binary property lists count seconds from 2001-01-01, which is 978307200 in Unix time. From
    // there 2069-06-30 lies at 2161512000, just past the signed 32-bit limit of 2147483647, and
    // 1900 lies at -3187296000, below the lower limit. The same years must survive in the XML form
    // read here.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"2100-01-01T00:00:00Z", 4102444800},   // past 32-bit seconds from 2001
        {"1900-01-01T00:00:00Z", -2208988800},  // before them
        {"2069-06-30T12:00:00Z", 3139819200},
    };
    for (const auto& [text, unixSeconds] : cases) {
        const std::string xml =
            std::string("<plist version=\"1.0\"><dict><key>at</key><date>") + text + "</date></dict></plist>";
        const Result<PlistDictionary> result = PlistReader::Parse(xml, "conf/dates.plist");
        ASSERT_TRUE(result) << result.error().message;
        EXPECT_TRUE((*result)[0].second == PlistDate(std::chrono::seconds(unixSeconds))) << text;
    }
}

TEST(PlistReaderTest, UnreadableInputNamesTheSourceAndGivesNoRoot) {
    struct Case {
        const char* bytes;
        const char* mentions;
        Error::Kind kind;
    };
    // The first three inputs cannot be read in either format, the third although it begins like a
    // binary list. The last one is well formed, but its root is an array, so it fails with
    // WrongType instead of Malformed.
    const Case cases[] = {
        {"", "empty", Error::Kind::Malformed},
        {"<plist><dict><key>a</key>", "neither", Error::Kind::Malformed},
        {"bplist00garbage", "neither", Error::Kind::Malformed},
        {"<plist version=\"1.0\"><array><string>x</string></array></plist>", "not a dictionary",
         Error::Kind::WrongType},
    };
    for (const Case& c : cases) {
        const Result<PlistDictionary> result = PlistReader::Parse(c.bytes, "conf/x.plist");
        ASSERT_FALSE(result) << c.bytes;
        const Error& error = result.error();
        EXPECT_EQ(error.kind, c.kind) << error.message;
        EXPECT_EQ(error.source, "conf/x.plist");
        EXPECT_NE(error.message.find("conf/x.plist"), std::string::npos) << error.message;
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
    }
}

TEST(PlistReaderTest, AKindWithoutATypedValueNamesItsEntry) {
    const Result<PlistDictionary> result = PlistReader::ReadFile(kData / "uid.bin.plist");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, Error::Kind::WrongType);
    // The field lets calling code learn which entry failed without searching the message, which
    // quotes the same name.
    EXPECT_EQ(result.error().field, "ref.obj");
    EXPECT_NE(result.error().message.find("\"ref.obj\""), std::string::npos) << result.error().message;
}

TEST(PlistReaderTest, AMissingFileIsNamed) {
    const Result<PlistDictionary> result = PlistReader::ReadFile(kData / "absent.plist");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, Error::Kind::Missing);
    EXPECT_NE(result.error().message.find("absent.plist"), std::string::npos);
}

}  // namespace
}  // namespace platform
