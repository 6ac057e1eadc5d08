/*
 * Checks what FileAccess returns for good text, for malformed text and for paths that are not
 * files. Each test writes raw bytes into its own TemporaryFolder, so that the exact input is
 * known, and then looks at the text or at the kind and message of the error.
 */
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
    const Result<std::string> read = FileAccess::ReadText(file);
    ASSERT_TRUE(read) << read.error().message;
    // Only the three bytes of the mark are gone; the \r\n and the lone \n come back untouched.
    EXPECT_EQ(*read, "key=值\r\n\n😀 end");
}

TEST(FileAccessTest, BytesThatAreNotUtf8AreRefusedWithTheirOffset) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "bad.txt";
    // The offset is where the bad sequence begins, not where decoding gives up: in "ok \xE4\xB8"
    // the lead byte is at 3, though the data ends after byte 4.
    const std::pair<const char*, const char*> cases[] = {
        {"ab\xC0\xAF", "byte 2"},        // overlong '/'
        {"a\xED\xA0\x80", "byte 1"},     // surrogate
        {"\xF4\x90\x80\x80", "byte 0"},  // above U+10FFFF
        {"ok \xE4\xB8", "byte 3"},       // cut short
        {"\x80", "byte 0"},              // lone continuation
    };
    for (const auto& [bytes, offset] : cases) {
        TemporaryFolder::WriteBytes(file, bytes);
        const Result<std::string> read = FileAccess::ReadText(file);
        ASSERT_FALSE(read) << offset;
        EXPECT_EQ(read.error().kind, Error::Kind::Malformed);
        EXPECT_EQ(read.error().source, file.string());
        EXPECT_NE(read.error().message.find(file.string()), std::string::npos);
        EXPECT_NE(read.error().message.find(offset), std::string::npos) << read.error().message;
    }
}

TEST(FileAccessTest, MissingFilesAndFoldersAreNoFiles) {
    TemporaryFolder folder;
    EXPECT_FALSE(FileAccess::Exists(folder.Path() / "none"));
    EXPECT_FALSE(FileAccess::Exists(folder.Path()));
    EXPECT_EQ(FileAccess::ReadText(folder.Path() / "none").error().kind, Error::Kind::Missing);
    // A folder is there but cannot be read as text, so it is told apart from a path where nothing
    // exists.
    EXPECT_EQ(FileAccess::ReadText(folder.Path()).error().kind, Error::Kind::Unreadable);
}

}  // namespace
}  // namespace platform
