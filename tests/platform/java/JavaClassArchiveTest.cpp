/*
 * Checks when JavaClassArchive::OptionFor names a shared class archive for the JVM and when it
 * gives no option. The files hold placeholder bytes; their presence and write times decide the
 * answer.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/java/JavaClassArchive.h"
#include "tests/platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

TEST(JavaClassArchive, TheArchiveBesideTheFirstJarIsUsedUnlessItIsMissingOrAJarIsNewer) {
    testing_support::TemporaryFolder folder;
    const std::filesystem::path bridge = folder.Path() / "bridge.jar", first = folder.Path() / "first.jar",
                                second = folder.Path() / "second.jar", archive = folder.Path() / "first.jsa";
    for (const auto& file : {bridge, first, second})
        testing_support::TemporaryFolder::WriteBytes(file, "jar");
    const std::vector<std::string> classPath = {first.string(), second.string()};
    EXPECT_EQ(JavaClassArchive::OptionFor(bridge, classPath), "");  // none dumped

    testing_support::TemporaryFolder::WriteBytes(archive, "archive");
    const auto made = std::filesystem::last_write_time(archive);
    // The times are set explicitly, because files written so quickly one after another could carry
    // equal times.
    for (const auto& file : {bridge, first, second})
        std::filesystem::last_write_time(file, made - std::chrono::seconds(1));
    EXPECT_EQ(JavaClassArchive::OptionFor(bridge, classPath), "-XX:SharedArchiveFile=" + archive.string());
    // Without a class path there is no first jar to look beside.
    EXPECT_EQ(JavaClassArchive::OptionFor(bridge, {}), "");

    // Makes one jar a second newer than the archive and then sets it back, so each is tested
    // alone. The bridge jar counts although it is not in classPath.
    for (const auto& rebuilt : {bridge, second}) {
        std::filesystem::last_write_time(rebuilt, made + std::chrono::seconds(1));
        EXPECT_EQ(JavaClassArchive::OptionFor(bridge, classPath), "") << rebuilt;
        std::filesystem::last_write_time(rebuilt, made - std::chrono::seconds(1));
    }
}

}  // namespace
}  // namespace platform
