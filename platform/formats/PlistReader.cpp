#include "platform/formats/PlistReader.h"

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <plist/plist.h>

#include "platform/formats/PlistNesting.h"

namespace platform {
namespace {

// Seconds from 1970-01-01 to 2001-01-01, the epoch of plist dates.
constexpr std::int64_t kPlistEpochFromUnix = 978307200;

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistHandle = std::unique_ptr<void, PlistFree>;

struct CFree {
    void operator()(void* memory) const { std::free(memory); }
};
using CText = std::unique_ptr<char, CFree>;

// A value the reader cannot represent, thrown from the depth of the conversion to its top.
struct UnsupportedValue {
    std::string entry;
};
// A key the reader cannot read, in the dictionary at `entry`, thrown like UnsupportedValue.
struct KeyWithNul {
    std::string entry;
};

// Where the conversion is, as the names of the entries and the indices of the items on the way
// down; made into text only for an error.
class EntryPath {
public:
    void Enter(std::string segment) { segments_.push_back(std::move(segment)); }
    void Leave() { segments_.pop_back(); }
    std::string Text() const {
        std::string text;
        for (const std::string& segment : segments_) {
            if (!text.empty() && !segment.starts_with('[')) text += '.';
            text += segment;
        }
        return text;
    }

private:
    std::vector<std::string> segments_;
};

constexpr std::uint32_t kTopObjectAt = 8;  // after "bplist00"

// The node written alone as a binary property list, the node itself its top object: libplist
// tells some things about a value only there.
struct BinaryForm {
    explicit BinaryForm(plist_t node) {
        char* raw = nullptr;
        plist_to_bin(node, &raw, &length);
        bytes.reset(raw);
    }
    /// Whether the node's marker byte and `size` bytes after it are there.
    bool Holds(std::uint32_t size) const { return bytes && length > kTopObjectAt + size; }
    /// The byte `offset` bytes after the start of the node's object (its marker at 0).
    unsigned char At(std::uint32_t offset) const {
        return static_cast<unsigned char>(bytes.get()[kTopObjectAt + offset]);
    }

    CText bytes;
    std::uint32_t length = 0;
};

// libplist 2.2 keeps a date as a double of seconds from its epoch but hands it out only as
// 32-bit seconds, which turns every date outside 1901-2038 into one in 1932. The node's binary
// form holds the double whole: a date marker and 8 bytes of big-endian IEEE double.
PlistDate ConvertDate(plist_t node, const EntryPath& path) {
    constexpr unsigned char kDateMarker = 0x33;
    const BinaryForm binary(node);
    if (!binary.Holds(8) || binary.At(0) != kDateMarker) {
        throw UnsupportedValue{path.Text()};
    }
    std::uint64_t bits = 0;
    for (std::uint32_t i = 1; i <= 8; ++i) {
        bits = (bits << 8) | binary.At(i);
    }
    const double seconds = std::bit_cast<double>(bits);
    // Beyond what microseconds in 64 bits hold (about 292,000 years either way).
    constexpr double kLimit = 9.0e12;
    if (!(seconds > -kLimit && seconds < kLimit)) {
        throw UnsupportedValue{path.Text()};
    }
    const auto micros = static_cast<std::int64_t>(std::llround(seconds * 1e6));
    return PlistDate(std::chrono::seconds(kPlistEpochFromUnix) + std::chrono::microseconds(micros));
}

// libplist keeps every integer in 64 bits and remembers apart whether it was read as unsigned;
// only its binary form tells it: an unsigned integer is written with 16 bytes (marker 0x14).
bool IsUnsigned(plist_t node) {
    constexpr unsigned char kUnsignedMarker = 0x14;
    const BinaryForm binary(node);
    return binary.Holds(0) && binary.At(0) == kUnsignedMarker;
}

PlistValue Convert(plist_t node, EntryPath& path);

// libplist hands a key out only through a getter that asserts the key holds no NUL character,
// aborting the program on one; its XML writer writes the whole key, a NUL as a byte.
bool HoldsNulCharacter(plist_t key) {
    char* raw = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(key, &raw, &length);
    const CText xml(raw);
    return xml && std::strlen(xml.get()) != length;
}

PlistDictionary ConvertDictionary(plist_t node, EntryPath& path) {
    PlistDictionary entries;
    plist_dict_iter iter = nullptr;
    plist_dict_new_iter(node, &iter);
    const std::unique_ptr<void, CFree> iterOwner(iter);
    for (;;) {
        plist_t value = nullptr;
        plist_dict_next_item(node, iter, nullptr, &value);
        if (value == nullptr) {
            break;
        }
        const plist_t keyNode = plist_dict_item_get_key(value);
        if (HoldsNulCharacter(keyNode)) {
            throw KeyWithNul{path.Text()};
        }
        char* rawKey = nullptr;
        plist_get_key_val(keyNode, &rawKey);
        const CText key(rawKey);
        std::string name = key ? key.get() : "";
        path.Enter(name);
        entries.emplace_back(std::move(name), Convert(value, path));
        path.Leave();
    }
    return entries;
}

PlistArray ConvertArray(plist_t node, EntryPath& path) {
    PlistArray items;
    const std::uint32_t size = plist_array_get_size(node);
    items.reserve(size);
    for (std::uint32_t i = 0; i < size; ++i) {
        path.Enter("[" + std::to_string(i) + "]");
        items.push_back(Convert(plist_array_get_item(node, i), path));
        path.Leave();
    }
    return items;
}

PlistValue Convert(plist_t node, EntryPath& path) {
    switch (plist_get_node_type(node)) {
        case PLIST_STRING: {
            // By its length: a text may hold U+0000.
            std::uint64_t length = 0;
            const char* text = plist_get_string_ptr(node, &length);
            return text ? std::string(text, length) : std::string();
        }
        case PLIST_UINT: {
            // Negative integers come back in two's complement.
            std::uint64_t value = 0;
            plist_get_uint_val(node, &value);
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
                IsUnsigned(node))
                return value;
            return static_cast<std::int64_t>(value);
        }
        case PLIST_REAL: {
            double value = 0;
            plist_get_real_val(node, &value);
            return value;
        }
        case PLIST_BOOLEAN: {
            std::uint8_t value = 0;
            plist_get_bool_val(node, &value);
            return value != 0;
        }
        case PLIST_DATE: return ConvertDate(node, path);
        case PLIST_DATA: {
            char* raw = nullptr;
            std::uint64_t length = 0;
            plist_get_data_val(node, &raw, &length);
            const CText bytes(raw);
            const auto* begin = reinterpret_cast<const std::uint8_t*>(bytes.get());
            return bytes ? PlistData(begin, begin + length) : PlistData{};
        }
        case PLIST_ARRAY: return ConvertArray(node, path);
        case PLIST_DICT: return ConvertDictionary(node, path);
        default: throw UnsupportedValue{path.Text()};
    }
}

}  // namespace

Result<PlistDictionary> PlistReader::ReadFile(const std::filesystem::path& file) {
    const std::string source = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return Error(errno == ENOENT ? Error::Kind::Missing : Error::Kind::Unreadable,
                     "cannot open plist file " + source, source);
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return Error(Error::Kind::Unreadable, "cannot read plist file " + source, source);
    }
    return Parse(bytes, source);
}

Result<PlistDictionary> PlistReader::Parse(std::string_view bytes, std::string_view sourceName) {
    const std::string source(sourceName);
    if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        return Error(Error::Kind::Malformed, "plist " + source + " is empty or too large", source);
    }
    if (!PlistNesting::Within(bytes, kMaxNesting)) {
        return Error(Error::Kind::Malformed,
                     "plist " + source + " nests lists and dictionaries deeper than " +
                         std::to_string(kMaxNesting) + " levels",
                     source);
    }
    plist_t raw = nullptr;
    const auto length = static_cast<std::uint32_t>(bytes.size());
    if (plist_is_binary(bytes.data(), length)) {
        plist_from_bin(bytes.data(), length, &raw);
    } else {
        plist_from_xml(bytes.data(), length, &raw);
    }
    const PlistHandle root(raw);
    if (!root) {
        return Error(Error::Kind::Malformed,
                     "plist " + source + " is neither a valid XML nor a valid binary property list", source);
    }
    if (plist_get_node_type(root.get()) != PLIST_DICT) {
        return Error(Error::Kind::WrongType, "plist " + source + " has a root that is not a dictionary",
                     source);
    }
    try {
        EntryPath path;
        return ConvertDictionary(root.get(), path);
    } catch (const UnsupportedValue& problem) {
        return Error(
            Error::Kind::WrongType,
            "plist " + source + ": entry \"" + problem.entry + "\" has a kind of value that is not supported",
            source, problem.entry);
    } catch (const KeyWithNul& problem) {
        const std::string where = problem.entry.empty() ? "the root" : "entry \"" + problem.entry + "\"";
        return Error(Error::Kind::Malformed,
                     "plist " + source + ": a key of " + where + " holds a NUL character", source,
                     problem.entry);
    }
}

}  // namespace platform
