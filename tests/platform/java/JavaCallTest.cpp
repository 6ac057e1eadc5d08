/*
 * Calls a real Java class, probe.BridgeProbe, through the C++ bridge and checks what crosses in
 * both directions. A call names its method by text or by a JavaCallSite, the kinds of the
 * arguments choose the overload, and the template argument says what the answer is converted to.
 * The tests cover this choice and its caching, the conversion of results, failures that arrive as
 * JavaError, exact Unicode text, and Java maps and lists built from C++ values. They need the JVM
 * to be running before the first call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/JavaCallSite.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaClassEntry.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaList.h"
#include "platform/java/JavaMap.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaVm.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using namespace java_literals;

JavaObject Probe() { return JavaClass::Find("probe.BridgeProbe").CallStatic<JavaObject>("getDefault"); }

// Takes the two steps of Probe() apart: the class is found by its dotted name, then a static call
// on it returns an instance that knows the same class name.
TEST(JavaCall, StaticGetterAndStaticCall) {
    const JavaClass probeClass = JavaClass::Find("probe.BridgeProbe");
    EXPECT_EQ(probeClass.Name(), "probe.BridgeProbe");
    const JavaObject probe = probeClass.CallStatic<JavaObject>("getDefault");
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe.ClassName(), "probe.BridgeProbe");
    EXPECT_EQ(probeClass.CallStatic<std::int32_t>("staticTwice", {21}), 42);
}

TEST(JavaCall, EachArgumentKindReachesItsParameterType) {
    const JavaObject probe = Probe();
    JavaMap map = JavaMap::Create();
    map.Put("b", 2);
    map.Put("a", "x");
    const JavaObject list = probe.Call<JavaObject>("makeList", {2});
    // The C++ type given to JavaValue fixes the kind, and describe answers with the overload it
    // landed in. The long is 2^40 = 1099511627776, too large for an int, so a narrowing on the way
    // would change the text. The fractions are exact in binary and print without rounding.
    const struct {
        JavaValue argument;
        std::string expected;
    } cases[] = {
        {JavaValue(true), "boolean:true"},
        {JavaValue(-7), "int:-7"},
        {JavaValue(std::int64_t{1} << 40), "long:1099511627776"},
        {JavaValue(2.5f), "float:2.5"},
        {JavaValue(0.125), "double:0.125"},
        {JavaValue("text"), "String:text"},
        {JavaValue(map), "Map:{a=x, b=2}"},
        {JavaValue(list), "List:[item0, item1]"},
        {JavaValue(JavaClass::Find("java.lang.Thread").New()), "Object:java.lang.Thread"},
    };
    for (const auto& c : cases) {
        // The argument goes in as a ready JavaValue, so all kinds share this one call; the kind's
        // name is printed on failure.
        EXPECT_EQ(probe.Call<std::string>("describe", {c.argument}), c.expected)
            << JavaValue::KindName(c.argument.GetKind());
    }
    EXPECT_EQ(probe.Call<std::string>("describe"), "nothing");
    // A null reference fits every reference overload alike, as in Java source.
    EXPECT_THROW(probe.Call<std::string>("describe", {JavaValue()}), JavaError);
    // Here the null is accepted, and the optional result hands it back as nullopt.
    EXPECT_EQ(probe.Call<std::optional<std::string>>("echo", {JavaValue()}), std::nullopt);
    // Several kinds in one call must each keep their place and type.
    EXPECT_EQ(probe.Call<std::string>("describe", {"t", 3, std::int64_t{4}, false}), "t,3,4,false");
}

TEST(JavaCall, OverloadIsChosenByArgumentKinds) {
    const JavaObject probe = Probe();
    JavaMap values = JavaMap::Create();
    values.Put("k", "v");
    // The prefix of the answer tells which overload ran: one text, three texts, or a text with a
    // map.
    EXPECT_EQ(probe.Call<std::string>("onEvent", {"start"}), "1:start");
    EXPECT_EQ(probe.Call<std::string>("onEvent", {"start", "level", "3"}), "3:start,level=3");
    EXPECT_EQ(probe.Call<std::string>("onEvent", {"start", values}), "map:start,{k=v}");
    // Repeated calls go through the cached choice and still tell the shapes apart.
    EXPECT_EQ(probe.Call<std::string>("onEvent", {"again"}), "1:again");
    EXPECT_EQ(probe.Call<std::string>("onEvent", {"again", values}), "map:again,{k=v}");
}

TEST(JavaCall, ACallSiteKeepsTheShapesItResolvedAndStillTellsThemApart) {
    const JavaObject probe = Probe();
    const JavaObject list = probe.Call<JavaObject>("makeList", {1});
    // One site serves six argument shapes and, at the end of each round, the call without
    // arguments.
    const JavaCallSite site("describe");
    // More shapes than a site keeps, so that kept ones are also replaced.
    const struct {
        JavaValue argument;
        std::string expected;
    } cases[] = {
        {JavaValue(-7), "int:-7"},
        {JavaValue("text"), "String:text"},
        {JavaValue(true), "boolean:true"},
        {JavaValue(list), "List:[item0]"},
        {JavaValue(JavaClass::Find("java.lang.Thread").New()), "Object:java.lang.Thread"},
        {JavaValue(0.125), "double:0.125"},
    };
    // The first round meets the shapes for the first time. The later rounds come back to them
    // after others have used the site, and the answers must not change.
    for (int round = 0; round < 3; ++round) {
        for (const auto& c : cases) EXPECT_EQ(probe.Call<std::string>(site, {c.argument}), c.expected);
        EXPECT_EQ(probe.Call<std::string>(site), "nothing");
    }
    // The same site on another class calls that class's method.
    EXPECT_EQ(list.Call<std::string>("toString"_java), "[item0]");
    EXPECT_EQ(probe.Call<std::string>("toString"_java).rfind("probe.BridgeProbe@", 0), 0u);
}

TEST(JavaCall, ARepeatedCallGoesToTheMethodResolvedTheFirstTime) {
    JNIEnv* env = JavaVm::Env();
    const JavaObject probe = Probe();
    const JavaClassEntry& probeClass = *probe.Ref().ClassEntry(env);
    const JavaValue args[] = {JavaValue("start"), JavaValue("level"), JavaValue("3")};
    const JavaCallSite site("onEvent");
    // The reference is compared by address below: getting the same JavaMethod object again shows
    // that the result was kept, not built anew.
    const JavaMethod& method = site.Resolve(env, probeClass, false, args);
    EXPECT_EQ(method.name, "onEvent");
    EXPECT_EQ(method.arguments.size(), 3u);
    EXPECT_EQ(&site.Resolve(env, probeClass, false, args), &method);
    // Another site of the name finds the method the class keeps.
    EXPECT_EQ(&JavaCallSite("onEvent").Resolve(env, probeClass, false, args), &method);
    // With the first argument alone the shape is different, so the site must not answer with the
    // three-argument method it has just used.
    EXPECT_NE(&site.Resolve(env, probeClass, false, std::span(args).first(1)), &method);
    // A name's literal site is one for the whole program.
    EXPECT_EQ(&"onEvent"_java, &"onEvent"_java);
    EXPECT_EQ("onEvent"_java.Name(), "onEvent");
}

TEST(JavaCall, ResultsConvertToBoolIntTextAndObject) {
    const JavaObject probe = Probe();
    EXPECT_TRUE(probe.Call<bool>("isPositive", {3}));
    EXPECT_FALSE(probe.Call<bool>("isPositive", {-3}));
    EXPECT_EQ(probe.Call<std::int32_t>("length", {"four"}), 4);
    EXPECT_EQ(probe.Call<std::string>("echo", {"back"}), "back");
    EXPECT_EQ(probe.Call<std::optional<std::string>>("nullText"), std::nullopt);
    // The same null answer as above: a plain string result turns it into empty text, so a caller
    // who must tell null from empty has to ask for the optional.
    EXPECT_EQ(probe.Call<std::string>("nullText"), "");
    const JavaObject list = probe.Call<JavaObject>("makeList", {3});
    EXPECT_EQ(list.ClassName(), "java.util.ArrayList");
    EXPECT_EQ(list.Call<std::int32_t>("size"), 3);
    EXPECT_NO_THROW(probe.Call<void>("nothing"));
    // A void call may name a method that returns something; the answer is dropped.
    EXPECT_NO_THROW(probe.Call<void>("echo", {"an ignored answer"}));
}

TEST(JavaCall, FailuresBecomeErrorsCarryingTheJavaDescription) {
    const JavaObject probe = Probe();
    // Runs the call and returns the text of its JavaError. A call that does not throw gives "no
    // error", which then fails the match with a readable text. Exceptions of other types are not
    // caught here and fail the test.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const JavaError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // The cases differ in where the call fails: inside the Java method, in finding a method for
    // the name and argument kinds, in finding the class, in converting the answer, and on a null
    // object. The literal 1 shows up as int in the messages, since its kind is part of the search.
    EXPECT_THAT(message([&] { probe.Call<void>("fail", {"boom at level 3"}); }),
                HasSubstr("java.lang.IllegalStateException: boom at level 3"));
    EXPECT_THAT(message([&] { probe.Call<void>("noSuchMethod", {1}); }),
                HasSubstr("no Java method probe.BridgeProbe.noSuchMethod(int)"));
    EXPECT_THAT(message([&] { probe.Call<void>("echo", {1}); }), HasSubstr("probe.BridgeProbe.echo(int)"));
    EXPECT_THAT(message([&] { JavaClass::Find("probe.Missing"); }),
                HasSubstr("java.lang.NoClassDefFoundError: probe/Missing"));
    // A long answer is refused for bool, not cut down to fit.
    EXPECT_THAT(message([&] { probe.Call<bool>("wide"); }), HasSubstr("answers long, not bool"));
    EXPECT_THAT(message([&] { probe.Call<std::string>("makeList", {1}); }), HasSubstr("not text"));
    EXPECT_THAT(message([] { JavaObject().Call<void>("toString"); }), HasSubstr("null object"));
    // The failed calls left no pending exception: the next call works.
    EXPECT_EQ(probe.Call<std::string>("echo", {"still fine"}), "still fine");
}

TEST(JavaCall, TextCrossesExactlyInBothDirections) {
    const JavaClass probeClass = JavaClass::Find("probe.BridgeProbe");
    const struct {
        std::string utf8;
        // The UTF-16 code units that Java holds for the text, in hex. The third case is U+1F381:
        // less 0x10000 that is 0xF381, whose upper bits 0x3C give d83c and whose lower ten bits
        // 0x381 give df81. An encoded surrogate yields one fffd for each of its three bytes.
        std::string units;
    } cases[] = {
        {"plain", "0070 006c 0061 0069 006e"},
        {"\xE4\xB8\xAD\xE6\x96\x87", "4e2d 6587"},   // 中文
        {"\xF0\x9F\x8E\x81", "d83c df81"},           // a character outside the basic plane
        {std::string("a\0b", 3), "0061 0000 0062"},  // a zero character is kept
        {"\xFF"
         "a\xC3",
         "fffd 0061 fffd"},                  // invalid bytes become U+FFFD
        {"\xED\xA0\x80", "fffd fffd fffd"},  // an encoded surrogate is invalid
    };
    for (const auto& c : cases) {
        EXPECT_EQ(probeClass.CallStatic<std::string>("units", {c.utf8}), c.units) << c.units;
    }
    // The way back joins the pair d83c df81 into one four-byte character. The length is given as 4
    // + 1 + 3 = 8 bytes, because a string made from the bare literal would stop at the zero.
    EXPECT_EQ(probeClass.CallStatic<std::string>("fromUnits", {"d83c df81 0000 4e2d"}),
              std::string("\xF0\x9F\x8E\x81\0\xE4\xB8\xAD", 8));
    // A high surrogate without its partner becomes U+FFFD and the character after it is kept. The
    // expected text is split in two because the A would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(probeClass.CallStatic<std::string>("fromUnits", {"d83c 0041"}),
              "\xEF\xBF\xBD"
              "A");
}

TEST(JavaCall, MapsAndListsAreBuiltFromCppValues) {
    JavaMap map = JavaMap::Create();
    map.Put("int", 1);
    map.Put("long", std::int64_t{2});
    map.Put("flag", true);
    map.Put("text", "t");
    map.Put("text", "replaced");
    // Five puts but four entries: the second "text" replaced the first.
    EXPECT_EQ(map.Size(), 4);
    // Map.get takes an Object, so the key is boxed. The int64 value must come back as a Long, not
    // as an Integer.
    EXPECT_EQ(map.Object().Call<JavaObject>("get", {JavaValue("long").Boxed()}).ClassName(),
              "java.lang.Long");
    // The lengths are compared instead of the texts, because the same four entries have the same
    // length in whatever order the map prints them.
    EXPECT_EQ(map.Object().ToString().size(),
              std::string("{int=1, long=2, flag=true, text=replaced}").size());

    JavaList list = JavaList::Create();
    list.Add("a");
    list.Add(2.5);
    // An empty JavaValue is a Java null; it takes a place in the list and counts towards its size.
    list.Add(JavaValue());
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(list.Object().ToString(), "[a, 2.5, null]");
}

}  // namespace
}  // namespace platform
