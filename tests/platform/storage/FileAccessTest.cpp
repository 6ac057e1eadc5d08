#include "platform/storage/FileAccess.h"

#include <gtest/gtest.h>

#include "tests/platform/storage/TemporaryFolder.h"

namespace platform {
namespace {

using testing_support::TemporaryFolder;

TEST(FileAccessTest, ReadsUtf8TextWholeWithoutTheByteOrderMark) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "a.txt";
    TemporaryFolder::WriteBytes(file,
                                "\xEF\xBB\xBF"
                                "key=值\r\n\n😀 end");
    EXPECT_TRUE(FileAccess::Exists(file));
    const FileAccess::ReadResult read = FileAccess::ReadText(file);
    EXPECT_EQ(read.text, "key=值\r\n\n😀 end");
}

TEST(FileAccessTest, BytesThatAreNotUtf8AreRefusedWithTheirOffset) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "bad.txt";
    const std::pair<const char*, const char*> cases[] = {
        {"ab\xC0\xAF", "byte 2"},        // overlong '/'
        {"a\xED\xA0\x80", "byte 1"},     // surrogate
        {"\xF4\x90\x80\x80", "byte 0"},  // above U+10FFFF
        {"ok \xE4\xB8", "byte 3"},       // cut short
        {"\x80", "byte 0"},              // lone continuation
    };
    for (const auto& [bytes, offset] : cases) {
        TemporaryFolder::WriteBytes(file, bytes);
        const FileAccess::ReadResult read = FileAccess::ReadText(file);
        EXPECT_FALSE(read.text.has_value()) << offset;
        EXPECT_EQ(read.failure, FileAccess::Failure::NotUtf8);
        EXPECT_NE(read.error.find(file.string()), std::string::npos);
        EXPECT_NE(read.error.find(offset), std::string::npos) << read.error;
    }
}

TEST(FileAccessTest, MissingFilesAndFoldersAreNoFiles) {
    TemporaryFolder folder;
    EXPECT_FALSE(FileAccess::Exists(folder.Path() / "none"));
    EXPECT_FALSE(FileAccess::Exists(folder.Path()));
    EXPECT_EQ(FileAccess::ReadText(folder.Path() / "none").failure, FileAccess::Failure::Missing);
    EXPECT_EQ(FileAccess::ReadText(folder.Path()).failure, FileAccess::Failure::Unreadable);
}

}  // namespace
}  // namespace platform
