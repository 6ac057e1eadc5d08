/*
 * Checks the parser of key=value text files: how lines are split and trimmed, which lines are
 * dropped, and how an unreadable file is reported. A bad line costs only itself and a warning,
 * while a missing file or one that is not valid text gives an error in place of the table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"
#include "publisher_sdk/local_config/ZRGProperties.h"
#include "tests/publisher_sdk/local_config/ApplicationFolder.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;
using testing_support::ApplicationFolder;

// Rewrites the same file on each call, so the messages below can expect the name lines.props.
platform::Result<ZRGProperties::Table> LoadText(std::string_view text) {
    return ZRGProperties::Load(ApplicationFolder::Write("properties/lines.props", text));
}

TEST(ZRGPropertiesTest, LinesGiveTrimmedKeysAndValuesAndTheLastLineOfAKeyWins) {
    // A second '=' drops the line, so "a=b=c" gives nothing; a line without '=' becomes a key with
    // empty text. Blank lines vanish, keys are case-sensitive, and '#' starts no comment.
    const struct {
        const char* text;
        ZRGProperties::Table table;
    } cases[] = {
        {"a=b=c\n", {}},
        {"a=\n", {{"a", ""}}},
        {"a\n", {{"a", ""}}},
        {"  a  =  b  \n", {{"a", "b"}}},
        {"=x\n", {{"", "x"}}},
        {"a=1\n\n   \n\t\nb=2", {{"a", "1"}, {"b", "2"}}},
        {"a=1\na=2\n", {{"a", "2"}}},
        {"A=1\na=2\n", {{"A", "1"}, {"a", "2"}}},
        {"# note\n", {{"# note", ""}}},
        {"key=value\r\nother=x\r\n", {{"key", "value"}, {"other", "x"}}},
        {"", {}},
    };
    for (const auto& c : cases) {
        const auto table = LoadText(c.text);
        ASSERT_TRUE(table) << c.text;
        EXPECT_EQ(*table, c.table) << c.text;
    }
}

TEST(ZRGPropertiesTest, ADroppedLineIsNamedInAWarning) {
    platform::CaptureSink sink;
    const auto table = LoadText("ok=1\nurl=https://x.example/p?a=b\n");
    ASSERT_TRUE(table);
    EXPECT_THAT(*table, ElementsAre(Pair("ok", "1")));
    EXPECT_THAT(sink.Messages(LogLevel::Warning), ElementsAre(HasSubstr("lines.props line 2")));
}

TEST(ZRGPropertiesTest, AFileThatCannotBeReadGivesNoTableAndTheErrorNamesIt) {
    const auto missing = ZRGProperties::Load(ApplicationFolder::Path() / "no-such.props");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().kind, platform::Error::Kind::Missing);
    // The byte 0xff never occurs in UTF-8. The space after it ends the hex escape, which would
    // otherwise take in the 'b' of "byte".
    const auto notText = LoadText("bad \xff byte=1\n");
    ASSERT_FALSE(notText);
    EXPECT_EQ(notText.error().kind, platform::Error::Kind::Malformed);
    EXPECT_THAT(notText.error().message, HasSubstr("lines.props"));
}

}  // namespace
}  // namespace zrg
