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

std::optional<ZRGProperties::Table> LoadText(std::string_view text) {
    return ZRGProperties::Load(ApplicationFolder::Write("properties/lines.props", text));
}

TEST(ZRGPropertiesTest, LinesGiveTrimmedKeysAndValuesAndTheLastLineOfAKeyWins) {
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
        ASSERT_TRUE(table.has_value()) << c.text;
        EXPECT_EQ(*table, c.table) << c.text;
    }
}

TEST(ZRGPropertiesTest, ADroppedLineIsNamedInAWarning) {
    platform::CaptureSink sink;
    const auto table = LoadText("ok=1\nurl=https://x.example/p?a=b\n");
    ASSERT_TRUE(table.has_value());
    EXPECT_THAT(*table, ElementsAre(Pair("ok", "1")));
    EXPECT_THAT(sink.Messages(LogLevel::Warning), ElementsAre(HasSubstr("lines.props line 2")));
}

TEST(ZRGPropertiesTest, AFileThatCannotBeReadGivesNoTable) {
    EXPECT_FALSE(ZRGProperties::Load(ApplicationFolder::Path() / "no-such.props").has_value());
    platform::CaptureSink sink;
    EXPECT_FALSE(LoadText("bad \xff byte=1\n").has_value());
    EXPECT_EQ(sink.Count(LogLevel::Warning, "lines.props"), 1);
}

}  // namespace
}  // namespace zrg
