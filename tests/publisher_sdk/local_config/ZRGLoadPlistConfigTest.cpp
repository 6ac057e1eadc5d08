/*
 * Checks how a property list under the application folder becomes an ordered list of key/value
 * pairs, and which requests are turned away. The tests write a plist below zrg_ios through
 * ApplicationFolder, call GetZanroConfig with a file name without its extension and a region,
 * which is the folder below zrg_ios, and look at the pairs. A refusal shows as an empty result
 * plus an error in the log, so those tests open a CaptureSink before the call and read it
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <filesystem>
#include "platform/log/CaptureSink.h"
#include "publisher_sdk/local_config/ZRGLoadPlistConfig.h"
#include "tests/publisher_sdk/local_config/ApplicationFolder.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing_support::ApplicationFolder;

// The body goes in unescaped and must be one complete root element; wrapping it here keeps a
// refusal in a test from being caused by a bad header.
std::string Plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">" +
           body + "</plist>\n";
}

TEST(ZRGLoadPlistConfigTest, EntriesComeInFileOrderWithRealsNarrowedToFloat) {
    ApplicationFolder::Write(
        "zrg_ios/us/ZanroConfig.plist",
        Plist("<dict><key>ratio</key><real>0.1</real><key>count</key><integer>42</integer>"
              "<key>name</key><string>Box</string><key>on</key><true/></dict>"));
    const PrefPairs pairs = ZRGLoadPlistConfig::GetZanroConfig("ZanroConfig", "us");
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[0].Key, "ratio");
    // Checked first because std::get throws when the variant holds another alternative. The
    // comparison below is exact: a double 0.1 would not equal 0.1f.
    ASSERT_TRUE(std::holds_alternative<float>(pairs[0].Value));
    EXPECT_EQ(std::get<float>(pairs[0].Value), 0.1f);
    EXPECT_EQ(pairs[1].Key, "count");
    // Variants are equal only if they hold the same alternative, so this also pins the integer to
    // 64 bits.
    EXPECT_EQ(pairs[1].Value, PrefValue(std::int64_t{42}));
    EXPECT_EQ(pairs[2].Value, PrefValue(std::string("Box")));
    EXPECT_EQ(pairs[3].Value, PrefValue(true));
    // The float prints in its short form, 0.1 and not 0.100000001, and a boolean prints with a
    // capital letter.
    EXPECT_EQ(pairs[0].ValueText() + " " + pairs[1].ValueText() + " " + pairs[3].ValueText(), "0.1 42 True");
}

TEST(ZRGLoadPlistConfigTest, AMissingFileOrARootThatIsNoDictionaryLoadsNothingWithAnError) {
    platform::CaptureSink sink;
    EXPECT_THAT(ZRGLoadPlistConfig::GetZanroConfig("Absent", "us"), IsEmpty());
    ApplicationFolder::Write("zrg_ios/us/List.plist", Plist("<array><string>a</string></array>"));
    EXPECT_THAT(ZRGLoadPlistConfig::GetZanroConfig("List", "us"), IsEmpty());
    // The errors appear in call order: the missing file first, with its full path, then the list
    // whose root is an array.
    EXPECT_THAT(sink.Messages(LogLevel::Error),
                ElementsAre((ApplicationFolder::Path() / "zrg_ios/us/Absent.plist").string() + " not found!",
                            HasSubstr("not a dictionary")));
}

TEST(ZRGLoadPlistConfigTest, RegionAndFileNameMustNameOneFolderEntry) {
    ApplicationFolder::Write("zrg_ios/Secret.plist", Plist("<dict><key>k</key><string>v</string></dict>"));
    ApplicationFolder::Write("zrg_ios/us/Ok.plist", Plist("<dict><key>k</key><string>v</string></dict>"));
    // Two rows would reach a real file if paths were simply joined: "../Secret" in "us" leads to
    // zrg_ios/Secret.plist, and "us/../us" leads back to Ok.plist. So an empty result there comes
    // from the name rule, not from a missing file. "u..s" shows that two dots are refused even
    // inside a name.
    const struct {
        const char* file;
        const char* region;
    } refused[] = {
        {"Secret", ".."}, {"../Secret", "us"}, {"Ok", "us/../us"}, {"..\\Secret", "us"}, {"Ok", "u..s"}};
    for (const auto& c : refused) {
        // A new sink for each row, so the count of one belongs to this row alone.
        platform::CaptureSink sink;
        EXPECT_THAT(ZRGLoadPlistConfig::GetZanroConfig(c.file, c.region), IsEmpty())
            << c.file << " " << c.region;
        EXPECT_EQ(sink.Count(LogLevel::Error, "not a plain name"), 1);
    }
    // The same file loads under its plain names, which shows that the refusals were not caused by
    // its content.
    EXPECT_EQ(ZRGLoadPlistConfig::GetZanroConfig("Ok", "us").size(), 1u);
}

TEST(ZRGLoadPlistConfigTest, LinksThatLeadOutOfTheFolderAreRefused) {
    const platform::testing_support::TemporaryFolder outside;
    const std::string entry = Plist("<dict><key>k</key><string>v</string></dict>");
    // The target is a valid plist, so only its place can be the reason for loading nothing.
    platform::testing_support::TemporaryFolder::WriteBytes(outside.Path() / "Secret.plist", entry);
    ApplicationFolder::Write("zrg_ios/us/Ok.plist", entry);
    const std::filesystem::path folder = ApplicationFolder::Path() / "zrg_ios";
    std::filesystem::create_symlink(outside.Path() / "Secret.plist", folder / "us/Linked.plist");
    // Here the region folder itself is the link. Both "Secret" and "elsewhere" are plain names, so
    // only resolving the path shows that it leaves the folder.
    std::filesystem::create_directory_symlink(outside.Path(), folder / "elsewhere");
    std::filesystem::create_symlink(folder / "us/Ok.plist", folder / "us/Alias.plist");  // stays inside
    const struct {
        const char* file;
        const char* region;
    } refused[] = {{"Linked", "us"}, {"Secret", "elsewhere"}};
    for (const auto& c : refused) {
        platform::CaptureSink sink;
        EXPECT_THAT(ZRGLoadPlistConfig::GetZanroConfig(c.file, c.region), IsEmpty()) << c.file;
        EXPECT_EQ(sink.Count(LogLevel::Error, "lies outside its folder"), 1) << c.file;
    }
    // Links as such are accepted: Alias resolves to us/Ok.plist, which is still inside, and gives
    // its one pair.
    EXPECT_EQ(ZRGLoadPlistConfig::GetZanroConfig("Alias", "us").size(), 1u);
}

// A file the plist reader refuses loads nothing; the error names it.
TEST(ZRGLoadPlistConfigTest, APlistNestedTooDeepLoadsNothingWithAnError) {
    // Each opened array is closed again, so the text is well formed and depth alone is the reason
    // for refusal.
    std::string nested;
    for (int i = 0; i < 50000; ++i) nested += "<array>";
    for (int i = 0; i < 50000; ++i) nested += "</array>";
    const std::filesystem::path file =
        ApplicationFolder::Write("zrg_ios/us/Deep.plist", Plist("<dict><key>k</key>" + nested + "</dict>"));
    platform::CaptureSink sink;
    EXPECT_THAT(ZRGLoadPlistConfig::GetZanroConfig("Deep", "us"), IsEmpty());
    // One message has to carry both the path and the depth limit; two separate errors would fail
    // here.
    EXPECT_THAT(sink.Messages(LogLevel::Error),
                ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("deeper than"))));
}

}  // namespace
}  // namespace zrg
