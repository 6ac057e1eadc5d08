/*
 * Parses JSON text into nodes, reads them through typed accessors and prints them back. Parse
 * returns either a node or an error that carries the source name it was given. The accessors tried
 * here on the wrong kind give an empty optional or an empty list and don't fail.
 */
#include "platform/formats/JsonNode.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(JsonNodeTest, TextThatIsNotOneJsonValueIsMalformedAndNamesItsSource) {
    // The less obvious cases are two values in one text, a byte that isn't valid UTF-8, and 1e400,
    // which lies beyond the range of a double.
    for (const char* text :
         {"", "{", "{\"a\":}", "[1,]", "{} {}", "nul", "{\"a\":1,}", "\"\xff\"", "1e400"}) {
        const Result<JsonNode> node = JsonNode::Parse(text, "answer.json");
        ASSERT_FALSE(node.ok()) << text;
        EXPECT_EQ(node.error().kind, Error::Kind::Malformed) << text;
        EXPECT_EQ(node.error().source, "answer.json") << text;
        EXPECT_NE(node.error().message.find("answer.json"), std::string::npos) << node.error().message;
    }
}

TEST(JsonNodeTest, EachKindReadsOnlyItsOwnTypedValue) {
    const auto node =
        JsonNode::Parse(R"({"text":"héllo","int":-7,"big":9223372036854775807,"huge":18446744073709551615,)"
                        R"("real":2.5,"flag":true,"none":null,"list":[1,"two"],"inner":{"k":"v"}})");
    ASSERT_TRUE(node.ok());
    ASSERT_TRUE(node->IsObject());

    const JsonNode text = *node->Member("text");
    EXPECT_EQ(text.GetKind(), JsonNode::Kind::Text);
    EXPECT_EQ(text.AsText(), "héllo");
    EXPECT_FALSE(text.AsNumber().has_value());
    EXPECT_FALSE(text.AsBool().has_value());

    EXPECT_EQ(node->Member("int")->AsInteger(), -7);
    // An integer can be read as a number too, but 2.5 below isn't rounded to an integer.
    EXPECT_EQ(node->Member("int")->AsNumber(), -7.0);
    EXPECT_EQ(node->Member("big")->AsInteger(), INT64_MAX);
    // `huge` is 2^64 - 1, which doesn't fit a signed 64-bit integer; it is refused, not wrapped to
    // -1.
    EXPECT_FALSE(node->Member("huge")->AsInteger().has_value());
    EXPECT_EQ(node->Member("real")->GetKind(), JsonNode::Kind::Number);
    EXPECT_EQ(node->Member("real")->AsNumber(), 2.5);
    EXPECT_FALSE(node->Member("real")->AsInteger().has_value());
    EXPECT_EQ(node->Member("flag")->AsBool(), true);
    EXPECT_FALSE(node->Member("flag")->AsText().has_value());
    EXPECT_EQ(node->Member("none")->GetKind(), JsonNode::Kind::Null);

    const JsonNode list = *node->Member("list");
    EXPECT_EQ(list.GetKind(), JsonNode::Kind::Array);
    ASSERT_EQ(list.Elements().size(), 2u);
    EXPECT_EQ(list.Elements()[1].AsText(), "two");
    EXPECT_TRUE(list.Members().empty());
    EXPECT_FALSE(list.Member("k").has_value());

    EXPECT_EQ(node->Member("inner")->Member("k")->AsText(), "v");
    EXPECT_FALSE(node->Member("absent").has_value());
}

TEST(JsonNodeTest, MembersComeInKeyOrderWithTheirValues) {
    const auto node = JsonNode::Parse(R"({"b":{"x":1},"a":2,"c":[3]})");
    ASSERT_TRUE(node.ok());
    const auto members = node->Members();
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].first, "a");
    EXPECT_EQ(members[0].second.AsInteger(), 2);
    EXPECT_EQ(members[1].first, "b");
    EXPECT_TRUE(members[1].second.IsObject());
    EXPECT_EQ(members[2].second.GetKind(), JsonNode::Kind::Array);
}

TEST(JsonNodeTest, PrintedTextParsesBackToAnEqualNode) {
    const auto node =
        JsonNode::Parse(R"({ "name" : "箱子\n\"q\"", "n": [1, 2.25, -3], "ok": false, "z": null })");
    ASSERT_TRUE(node.ok());
    const std::string printed = node->Print();
    // Printing drops the spaces, sorts the keys and writes non-ASCII text as it is, while quotes
    // and line breaks stay escaped.
    EXPECT_EQ(printed, R"({"n":[1,2.25,-3],"name":"箱子\n\"q\"","ok":false,"z":null})");
    EXPECT_EQ(JsonNode::Parse(printed).value(), node.value());
}

TEST(JsonNodeTest, InvalidUtf8InABuiltNodePrintsAsReplacementInsteadOfThrowing) {
    // The literal is split because a hex escape takes every hex digit that follows, and `b` is
    // one; the expected text is split for the same reason. EF BF BD is U+FFFD in UTF-8.
    const JsonNode node(nlohmann::json{{"t", std::string("a\xff"
                                                         "b")}});
    EXPECT_EQ(node.Print(),
              "{\"t\":\"a\xEF\xBF\xBD"
              "b\"}");
}

}  // namespace
}  // namespace platform
