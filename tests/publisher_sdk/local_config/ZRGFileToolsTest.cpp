/*
 * Checks how a packaged file's name becomes a URL and how the file's text is fetched through it.
 * ApplicationFolder points the application's data at a temporary folder, and the tests put their
 * files in its zrg_sdk subfolder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "platform/log/CaptureSink.h"
#include "platform/storage/DataFolders.h"
#include "publisher_sdk/local_config/ZRGFileTools.h"
#include "tests/publisher_sdk/local_config/ApplicationFolder.h"

namespace zrg {
namespace {

using platform::LogLevel;
using testing_support::ApplicationFolder;

TEST(ZRGFileToolsTest, TheUrlNamesTheFileInThePackagedFolderWithReservedCharactersEncoded) {
    const std::string folder = platform::DataFolders::ApplicationDataFolder().string();
    EXPECT_EQ(ZRGFileTools::GetFileURL("levels.json"), "file://" + folder + "/zrg_sdk/levels.json");
    // Each reserved character is encoded once: the space gives %20, ? gives %3F, # gives %23 and %
    // gives %25.
    EXPECT_EQ(ZRGFileTools::GetFileURL("a b?c#d%e.txt"),
              "file://" + folder + "/zrg_sdk/a%20b%3Fc%23d%25e.txt");
}

TEST(ZRGFileToolsTest, APackagedFileIsReadWholeAfterAnAlwaysWrittenErrorLine) {
    ApplicationFolder::Write("zrg_sdk/notes file.txt", "first line\nsecond line\n");
    platform::CaptureSink sink;
    EXPECT_EQ(ZRGFileTools::WebRequestFile("notes file.txt"), "first line\nsecond line\n");
    const auto errors = sink.Messages(LogLevel::Error);
    // An assertion, because errors[0] below needs an entry. The next one likewise protects substr,
    // which throws when its start lies past the end.
    ASSERT_EQ(errors.size(), 1u);
    const std::string url = ZRGFileTools::GetFileURL("notes file.txt");
    ASSERT_EQ(errors[0].size(), 8 + 124 + url.size()) << errors[0];
    EXPECT_EQ(errors[0].substr(0, 8), "[ZRGSDK]");
    EXPECT_EQ(errors[0].substr(8 + 124), url);
}

// A missing file and a refused one both answer "", so only the log tells them apart.
TEST(ZRGFileToolsTest, AMissingFileAnswersTheEmptyBodyOfTheFailedRequest) {
    platform::CaptureSink sink;
    EXPECT_EQ(ZRGFileTools::WebRequestFile("not-packaged.txt"), "");
    EXPECT_EQ(sink.Count(LogLevel::Error), 1);  // the reading line only: the failure itself is not reported
}

TEST(ZRGFileToolsTest, ANameOrALinkLeadingOutOfThePackagedFolderIsNotRead) {
    ApplicationFolder::Write("secret.txt", "not packaged");
    const platform::testing_support::TemporaryFolder outside;
    platform::testing_support::TemporaryFolder::WriteBytes(outside.Path() / "elsewhere.txt", "not packaged");
    // This write also creates zrg_sdk, which must exist before the link is placed in it.
    ApplicationFolder::Write("zrg_sdk/kept.txt", "packaged");
    std::filesystem::create_symlink(outside.Path() / "elsewhere.txt",
                                    ApplicationFolder::Path() / "zrg_sdk/link.txt");
    // All three targets exist, so an empty answer comes from the refusal, not from a missing file.
    for (const char* name : {"../secret.txt", "sub/../../secret.txt", "link.txt"}) {
        platform::CaptureSink sink;
        EXPECT_EQ(ZRGFileTools::WebRequestFile(name), "") << name;
        EXPECT_EQ(sink.Count(LogLevel::Error, "leads out of the packaged folder"), 1) << name;
    }
    // No folder "sub" is created; the name is accepted because its steps cancel out inside
    // zrg_sdk.
    EXPECT_EQ(ZRGFileTools::WebRequestFile("sub/../kept.txt"), "packaged");
}

}  // namespace
}  // namespace zrg
