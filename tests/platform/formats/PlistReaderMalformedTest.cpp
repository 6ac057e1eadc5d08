/*
 * Feeds the property list reader odd, deeply nested, cut and altered input and requires a value or
 * an error naming the source. Small builders produce XML and binary lists of a chosen depth, so
 * the nesting limit can be tried exactly at its edge and far beyond it. The last two tests damage
 * sample files from the data folder and accept either outcome, since what matters there is that
 * the reader returns at all and that its errors name the source.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/formats/PlistReader.h"

namespace platform {
namespace {

using namespace std::string_literals;

// FORMATS_TEST_DATA must be defined by the build as the path of the sample files.
const std::filesystem::path kData = std::filesystem::path(FORMATS_TEST_DATA);

std::string FileBytes(const char* name) {
    std::ifstream in(kData / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ExpectValueOrNamedError(std::string_view bytes, const std::string& source) {
    const Result<PlistDictionary> result = PlistReader::Parse(bytes, source);
    if (!result) {
        EXPECT_NE(result.error().message.find(source), std::string::npos) << result.error().message;
    }
}

std::string Xml(const std::string& body) { return "<plist version=\"1.0\">" + body + "</plist>"; }

// A dictionary holding `levels - 1` lists nested in one another, as XML.
std::string NestedXml(int levels) {
    // The dictionary is level 1, so levels = 3 gives a dictionary around two nested lists.
    std::string body = "<dict><key>a</key>";
    for (int i = 1; i < levels; ++i) body += "<array>";
    for (int i = 1; i < levels; ++i) body += "</array>";
    return Xml(body + "</dict>");
}

void AppendBigEndian(std::string& bytes, std::uint64_t value, int size) {
    // The highest byte goes first: 258 in 4 bytes uses shifts 24, 16, 8 and 0 and appends 00 00 01
    // 02.
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes += static_cast<char>(value >> shift & 0xff);
}

// A binary property list of `levels` lists nested in one another: object i holds object i + 1.
std::string NestedBinary(int levels) {
    std::string bytes = "bplist00";
    std::vector<std::uint64_t> offsets;
    // For levels = 3 the objects start at 8, 13 and 18 (a marker and a 4-byte reference take 5
    // bytes) and the offset table at 19. Building them in a loop reaches a million levels without
    // any recursion here.
    for (int i = 0; i < levels; ++i) {
        offsets.push_back(bytes.size());
        if (i + 1 < levels) {
            // 0xa1 marks a list of one item and is followed by that item's object number; 0xa0
            // below is an empty list, which ends the chain.
            bytes += '\xa1';
            AppendBigEndian(bytes, i + 1, 4);
        } else {
            bytes += '\xa0';
        }
    }
    const std::uint64_t table = bytes.size();
    for (const std::uint64_t offset : offsets) AppendBigEndian(bytes, offset, 4);
    // The trailer gives both widths as 4 bytes, which must match the offsets and references
    // written above; then come the object count, the root object's number and the position of the
    // offset table.
    bytes += std::string(6, '\0') + '\x04' + '\x04';
    AppendBigEndian(bytes, levels, 8);
    AppendBigEndian(bytes, 0, 8);
    AppendBigEndian(bytes, table, 8);
    return bytes;
}

// {"s": "a\0éb"}, the text written as UTF-16.
const std::string kUtf16WithNul =
    "bplist00\xd1\x01\x02\x51s\x64\x00\x61\x00\x00\x00\xe9\x00\x62\x08\x0b\x0d\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x16"s;
// {"\u00e9\0b": "t"}, the key written as UTF-16.
const std::string kUtf16KeyWithNul =
    "\x62\x70\x6c\x69\x73\x74\x30\x30\xd1\x01\x02\x63\x00\xe9\x00\x00\x00\x62\x51\x74\x08\x0b\x12\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x14"s;
// {"n": -1, "u": 18446744073709551615}
const std::string kBinaryIntegers =
    "bplist00\xd2\x01\x02\x03\x04\x51n\x51u\x13\xff\xff\xff\xff\xff\xff\xff\xff\x14\x00\x00\x00\x00\x00\x00\x00\x00\xff\xff\xff\xff\xff\xff\xff\xff\x08\x0d\x0f\x11\x1a\x00\x00\x00\x00\x00\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x2b"s;

TEST(PlistReaderMalformedTest, EachCaseGivesAValueOrAnErrorNamingTheFile) {
    constexpr std::uint64_t kAllOnes = std::numeric_limits<std::uint64_t>::max();
    struct Case {
        const char* what;
        std::string bytes;
        PlistDictionary value;  // expected when `mentions` is empty
        const char* mentions = "";
    };
    // The `s` suffix keeps the zero byte in the expected text, where a plain literal would end the
    // string at it. The final b is added separately because it would be read as a digit of the
    // \xa9 escape. NUL is kept in a text value but refused in a key.
    const Case cases[] = {
        {"a UTF-16 text holding U+0000", kUtf16WithNul, {{"s", "a\0\xc3\xa9"s + "b"}}},
        {"a UTF-16 key holding U+0000", kUtf16KeyWithNul, {}, "a key of the root holds a NUL character"},
        {"XML integers at both ends of 64 bits",
         Xml("<dict><key>u</key><integer>18446744073709551615</integer><key>n</key><integer>-1</integer>"
             "<key>m</key><integer>9223372036854775807</integer></dict>"),
         {{"u", kAllOnes}, {"n", std::int64_t{-1}}, {"m", std::numeric_limits<std::int64_t>::max()}}},
        {"binary integers at both ends of 64 bits",
         kBinaryIntegers,
         {{"n", std::int64_t{-1}}, {"u", kAllOnes}}},
        {"XML nested as deep as allowed", NestedXml(PlistReader::kMaxNesting), {}, ""},
        {"XML nested one level too deep", NestedXml(PlistReader::kMaxNesting + 1), {}, "deeper than 512"},
        {"XML nested 50,000 levels", NestedXml(50000), {}, "deeper than 512"},
        {"binary nested 50,000 levels", NestedBinary(50000), {}, "deeper than 512"},
        {"binary nested 1,000,000 levels", NestedBinary(1000000), {}, "deeper than 512"},
    };
    for (const Case& c : cases) {
        const Result<PlistDictionary> result = PlistReader::Parse(c.bytes, "conf/fuzz.plist");
        if (std::string(c.mentions).empty()) {
            ASSERT_TRUE(result) << c.what << ": " << result.error().message;
            // An empty `value` means that only success is checked, as for the XML nested exactly
            // to the limit.
            if (!c.value.empty()) {
                EXPECT_TRUE(*result == c.value) << c.what;
            }
            continue;
        }
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error().kind, Error::Kind::Malformed) << c.what;
        EXPECT_NE(result.error().message.find("conf/fuzz.plist"), std::string::npos)
            << result.error().message;
        EXPECT_NE(result.error().message.find(c.mentions), std::string::npos) << result.error().message;
    }
    // At the limit a binary file passes the nesting check; its root, a list, is then refused.
    const Result<PlistDictionary> atLimit = PlistReader::Parse(NestedBinary(PlistReader::kMaxNesting), "x");
    ASSERT_FALSE(atLimit);
    // WrongType tells this refusal from a nesting failure, which is Malformed.
    EXPECT_EQ(atLimit.error().kind, Error::Kind::WrongType) << atLimit.error().message;
}

// Every cut of a binary file, and every byte set to each of a few values (offsets, counts and
// sizes pointing anywhere), is read as a value or refused with an error naming the file.
TEST(PlistReaderMalformedTest, TruncatedAndDamagedBinaryFilesNeverStopTheReader) {
    for (const char* name : {"all_kinds.bin.plist", "uid.bin.plist"}) {
        const std::string bytes = FileBytes(name);
        // Without this check an empty read would make both loops run zero times and the test pass.
        ASSERT_FALSE(bytes.empty()) << name;
        for (std::size_t length = 0; length < bytes.size(); ++length) {
            ExpectValueOrNamedError(bytes.substr(0, length), "cut.plist");
        }
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            for (const char value : {'\x00', '\x01', '\x0f', '\x7f', '\xff'}) {
                // A fresh copy for each value keeps the damage to one byte at a time; a 100-byte
                // file gives 500 such inputs.
                std::string damaged = bytes;
                damaged[at] = value;
                ExpectValueOrNamedError(damaged, "damaged.plist");
            }
        }
    }
}

TEST(PlistReaderMalformedTest, TruncatedXmlNeverStopsTheReader) {
    const std::string bytes = FileBytes("all_kinds.xml.plist");
    // The cuts start at the empty text and stop one byte short of the whole file, so they fall
    // inside tags as well as between them.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ExpectValueOrNamedError(bytes.substr(0, length), "cut.plist");
    }
}

}  // namespace
}  // namespace platform
