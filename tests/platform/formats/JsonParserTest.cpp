/*
 * Checks that a parse error carries the path of the field being read when the parser stopped, with
 * dots between keys and indexes counted from 0, and that Where turns it into text for a message.
 */
#include "platform/formats/JsonParser.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(JsonParserTest, AnErrorNamesTheFieldWhereTheParserStopped) {
    struct Case {
        const char* text;
        const char* field;
    };
    // In the text cut off after `[1, 2, ` the path names b[2], the element that was about to be
    // read.
    const Case cases[] = {
        {"1e400", ""},
        {R"({"a": 1, "b": 1e400})", "b"},
        {R"({"rows": [{"x": 1}, {"x": 2, "y": -1e999}]})", "rows[1].y"},
        {R"({"rows": [[1, 2], [3, 4e500]]})", "rows[1][1]"},
        {R"({"a": {"b": [1, 2, )", "a.b[2]"},
        {R"({"a": tru})", "a"},
    };
    for (const Case& c : cases) {
        const Result<nlohmann::json> parsed = JsonParser::Parse(c.text);
        ASSERT_FALSE(parsed) << c.text;
        EXPECT_EQ(parsed.error().field, c.field) << c.text;
        EXPECT_EQ(parsed.error().kind, Error::Kind::Malformed) << c.text;
        EXPECT_EQ(JsonParser::Where(parsed.error()),
                  *c.field ? " at field \"" + std::string(c.field) + "\"" : "");
    }
    const Result<nlohmann::json> good = JsonParser::Parse(R"({"rows": [{"x": 1}], "n": 2.5})");
    ASSERT_TRUE(good);
    EXPECT_EQ((*good)["rows"][0]["x"], 1);
    EXPECT_EQ((*good)["n"], 2.5);
}

}  // namespace
}  // namespace platform
