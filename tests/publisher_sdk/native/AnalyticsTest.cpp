/*
 * Checks the conversions between C++ values and Java objects that the analytics calls rely on:
 * maps, lists, single values and JSON objects. The objects are real Java ones, so the tests ask
 * them for their class name and text instead of trusting the C++ side. Values that cannot be
 * converted are left out of a map with a log line, while JSON that is not an object raises a
 * JavaError.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaError.h"
#include "platform/log/CaptureSink.h"
#include "publisher_sdk/native/Analytics.h"

namespace zrg {
namespace {

using platform::CaptureSink;
using platform::JavaObject;
using platform::JavaValue;
using platform::LogLevel;
using ::testing::HasSubstr;

// "class=value" of the map's entry under `key`, or "absent".
std::string Entry(const platform::JavaMap& map, const char* key) {
    // HashMap.get gives null both for a missing key and for a key mapped to null, so "absent"
    // cannot tell the two apart; the size check in the test does.
    const JavaObject value = map.Object().Call<JavaObject>("get", {JavaValue(key).Boxed()});
    return value ? value.ClassName() + "=" + value.ToString() : "absent";
}

TEST(Analytics, TextMapGivesOneJavaStringPairPerEntry) {
    // The type is spelled out because ToJavaHashMap also takes a map of std::any, and bare braces
    // would not say which is meant.
    const platform::JavaMap empty = Analytics::ToJavaHashMap(std::map<std::string, std::string>{});
    EXPECT_EQ(empty.Object().ClassName(), "java.util.HashMap");
    EXPECT_EQ(empty.Size(), 0);

    const platform::JavaMap map =
        Analytics::ToJavaHashMap(std::map<std::string, std::string>{{"level", "3"}, {"result", "win"}});
    EXPECT_EQ(map.Size(), 2);
    EXPECT_EQ(Entry(map, "level"), "java.lang.String=3");
    EXPECT_EQ(Entry(map, "result"), "java.lang.String=win");
}

TEST(Analytics, AnyValueMapConvertsScalarsAndSkipsTheRest) {
    CaptureSink capture;
    const std::map<std::string, std::any> values{
        {"int", std::int32_t{7}},
        {"long", std::int64_t{7}},
        {"float", 2.5f},
        {"double", 2.5},
        {"text", std::string("t")},
        {"yes", true},
        {"no", false},
        {"nested", std::map<std::string, std::any>{}},
        {"empty", std::any()},
    };
    const platform::JavaMap map = Analytics::ToJavaHashMap(values);
    // Nine entries go in and two are skipped, the nested map and the empty value, which leaves
    // seven.
    EXPECT_EQ(map.Size(), 7);
    EXPECT_EQ(Entry(map, "int"), "java.lang.Integer=7");
    EXPECT_EQ(Entry(map, "long"), "java.lang.Long=7");
    EXPECT_EQ(Entry(map, "float"), "java.lang.Float=2.5");
    EXPECT_EQ(Entry(map, "double"), "java.lang.Double=2.5");
    EXPECT_EQ(Entry(map, "text"), "java.lang.String=t");
    // Booleans arrive as Integer 1 or 0, not as java.lang.Boolean, so a reader on the Java side
    // must expect a number.
    EXPECT_EQ(Entry(map, "yes"), "java.lang.Integer=1");
    EXPECT_EQ(Entry(map, "no"), "java.lang.Integer=0");
    EXPECT_EQ(Entry(map, "nested"), "absent");
    EXPECT_EQ(Entry(map, "empty"), "absent");
    const std::vector<std::string> infos = capture.Messages(LogLevel::Info);
    // Only the nested map is logged, with its type in readable form; the empty value is skipped
    // silently.
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_THAT(infos[0], HasSubstr("std::map<"));
    EXPECT_EQ(infos[0].find("Cannot convert "), 0u);
}

TEST(Analytics, ObjectOfAnEmptyValueIsNoneWithoutLog) {
    CaptureSink capture;
    EXPECT_FALSE(Analytics::ToJavaObject(std::any()));
    // A char holds a value but has no conversion, so it gives the one log line counted below; the
    // empty value before it adds none.
    EXPECT_FALSE(Analytics::ToJavaObject(std::any('c')));
    EXPECT_EQ(capture.Count(LogLevel::Info), 1);
}

TEST(Analytics, TextListKeepsTheOrder) {
    EXPECT_EQ(Analytics::ToJavaList({}).Size(), 0);
    const platform::JavaList list = Analytics::ToJavaList({"b", "a", "b"});
    EXPECT_EQ(list.Object().ClassName(), "java.util.ArrayList");
    // The repeated "b" stays, so the list is neither sorted nor freed of duplicates.
    EXPECT_EQ(list.Object().ToString(), "[b, a, b]");
}

TEST(Analytics, JsonObjectsCrossBothWays) {
    const platform::JsonNode node = *platform::JsonNode::Parse(R"({"level":3,"name":"\u4e2d","tags":[1,2]})");
    const JavaObject java = Analytics::AndroidJavaJsonObject(node);
    EXPECT_EQ(java.ClassName(), "org.json.JSONObject");
    EXPECT_EQ(Analytics::jsonObjectFromJava(java), node);
}

TEST(Analytics, JsonFromJavaRefusesWhatIsNoObject) {
    const platform::JavaClass text = platform::JavaClass::Find("java.lang.String");
    // Three outcomes are kept apart: valid JSON that is no object, such as an array or a number,
    // throws; text that is no JSON at all, the empty text included, gives nullopt; a null Java
    // object throws.
    EXPECT_THROW(Analytics::jsonObjectFromJava(text.New({"[1,2]"})), platform::JavaError);
    EXPECT_THROW(Analytics::jsonObjectFromJava(text.New({"12"})), platform::JavaError);
    EXPECT_EQ(Analytics::jsonObjectFromJava(text.New({"not json"})), std::nullopt);
    EXPECT_EQ(Analytics::jsonObjectFromJava(text.New({""})), std::nullopt);
    EXPECT_THROW(Analytics::jsonObjectFromJava(JavaObject()), platform::JavaError);
    // A text that is no JSON object cannot even become a Java JSON object.
    EXPECT_THROW(Analytics::AndroidJavaJsonObject(*platform::JsonNode::Parse("[1]")), platform::JavaError);
}

TEST(Analytics, PrePropertiesLogNestedValuesAndKeepNothing) {
    CaptureSink capture;
    // The scalars "a" and "b" pass without an error. Only "c" holds an object, and its key becomes
    // the context of the single error.
    Analytics::RegisterPreProperties(*platform::JsonNode::Parse(R"({"a":1,"b":"x","c":{"d":2}})"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.Entries().at(0).context, "c");
    // Nothing is stored even for the accepted scalars, so a caller cannot read back what it
    // registered.
    EXPECT_EQ(Analytics::GetPreProperties(), std::nullopt);
}

}  // namespace
}  // namespace zrg
