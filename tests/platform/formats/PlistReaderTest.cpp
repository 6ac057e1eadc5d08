#include "platform/formats/PlistReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace platform {
namespace {

const std::filesystem::path kData = std::filesystem::path(FORMATS_TEST_DATA);

// The values both fixture files hold (written by python's plistlib, in this order).
PlistDictionary ExpectedAllKinds() {
    using std::chrono::seconds;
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

TEST_P(PlistReaderFiles, EveryKindOfValueComesBackTypedAndInFileOrder) {
    const PlistReader::Result result = PlistReader::ReadFile(kData / GetParam());
    ASSERT_TRUE(result.root.has_value()) << result.error;
    const PlistDictionary expected = ExpectedAllKinds();
    ASSERT_EQ(result.root->size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*result.root)[i].first, expected[i].first);
        EXPECT_TRUE((*result.root)[i].second == expected[i].second) << "entry " << expected[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(XmlAndBinary, PlistReaderFiles,
                         testing::Values("all_kinds.xml.plist", "all_kinds.bin.plist"));

TEST(PlistReaderTest, DatesDoNotDependOnTheLocalTimeZone) {
    const char* before = std::getenv("TZ");
    const std::string saved = before ? before : "";
    setenv("TZ", "CST-8", 1);  // a POSIX zone eight hours east, no zone database needed
    tzset();
    const PlistReader::Result xml = PlistReader::ReadFile(kData / "all_kinds.xml.plist");
    const PlistReader::Result binary = PlistReader::ReadFile(kData / "all_kinds.bin.plist");
    if (before) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    ASSERT_TRUE(xml.root && binary.root);
    EXPECT_TRUE((*xml.root)[7].second == ExpectedAllKinds()[7].second);
    EXPECT_TRUE((*binary.root)[7].second == ExpectedAllKinds()[7].second);
}

TEST(PlistReaderTest, UnreadableInputNamesTheSourceAndGivesNoRoot) {
    struct Case {
        const char* bytes;
        const char* mentions;
    };
    const Case cases[] = {
        {"", "empty"},
        {"<plist><dict><key>a</key>", "neither"},
        {"bplist00garbage", "neither"},
        {"<plist version=\"1.0\"><array><string>x</string></array></plist>", "not a dictionary"},
    };
    for (const Case& c : cases) {
        const PlistReader::Result result = PlistReader::Parse(c.bytes, "conf/x.plist");
        EXPECT_FALSE(result.root.has_value()) << c.bytes;
        EXPECT_NE(result.error.find("conf/x.plist"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(c.mentions), std::string::npos) << result.error;
    }
}

TEST(PlistReaderTest, AKindWithoutATypedValueNamesItsEntry) {
    const PlistReader::Result result = PlistReader::ReadFile(kData / "uid.bin.plist");
    EXPECT_FALSE(result.root.has_value());
    EXPECT_NE(result.error.find("\"ref.obj\""), std::string::npos) << result.error;
}

TEST(PlistReaderTest, AMissingFileIsNamed) {
    const PlistReader::Result result = PlistReader::ReadFile(kData / "absent.plist");
    EXPECT_FALSE(result.root.has_value());
    EXPECT_NE(result.error.find("absent.plist"), std::string::npos);
}

}  // namespace
}  // namespace platform
