#include "platform/formats/PlistNesting.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kBinaryMagic = "bplist00";
constexpr std::size_t kTrailerSize = 32;

// Big-endian unsigned number of `size` bytes at `at`; none when it does not fit.
std::optional<std::uint64_t> Number(std::string_view bytes, std::uint64_t at, std::size_t size) {
    if (size == 0 || size > 8 || at > bytes.size() || bytes.size() - at < size) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The layout the trailer of a binary property list gives.
struct BinaryLayout {
    std::size_t offsetSize = 0;
    std::size_t refSize = 0;
    std::uint64_t objects = 0;
    std::uint64_t top = 0;
    std::uint64_t table = 0;
};

std::optional<BinaryLayout> ReadLayout(std::string_view bytes) {
    if (bytes.size() < kBinaryMagic.size() + kTrailerSize) return std::nullopt;
    const std::uint64_t trailer = bytes.size() - kTrailerSize;
    BinaryLayout layout;
    layout.offsetSize = static_cast<std::uint8_t>(bytes[trailer + 6]);
    layout.refSize = static_cast<std::uint8_t>(bytes[trailer + 7]);
    const auto objects = Number(bytes, trailer + 8, 8);
    const auto top = Number(bytes, trailer + 16, 8);
    const auto table = Number(bytes, trailer + 24, 8);
    if (!objects || !top || !table || layout.offsetSize == 0 || layout.offsetSize > 8 ||
        layout.refSize == 0 || layout.refSize > 8 || *top >= *objects || *table > trailer ||
        *objects > (trailer - *table) / layout.offsetSize)
        return std::nullopt;
    layout.objects = *objects;
    layout.top = *top;
    layout.table = *table;
    return layout;
}

// One list or dictionary on the walk: where its references start, how many, the next to follow,
// and how many levels it holds so far, itself included.
struct Frame {
    std::uint64_t object = 0;
    std::uint64_t refs = 0;
    std::uint64_t count = 0;
    std::uint64_t next = 0;
    std::uint64_t height = 1;
};

// The references of object `object`, none for a value that holds no others (or cannot be read).
Frame References(std::string_view bytes, const BinaryLayout& layout, std::uint64_t object) {
    Frame frame{object};
    const auto offset = Number(bytes, layout.table + object * layout.offsetSize, layout.offsetSize);
    if (!offset || *offset >= layout.table) return frame;
    const auto marker = static_cast<std::uint8_t>(bytes[*offset]);
    const unsigned kind = marker >> 4;
    const bool dictionary = kind == 0xD;
    if (!dictionary && kind != 0xA && kind != 0xB && kind != 0xC) return frame;  // lists, sets
    std::uint64_t count = marker & 0xF;
    std::uint64_t at = *offset + 1;
    if (count == 0xF) {  // the count follows as an integer object
        const auto sizeMarker = Number(bytes, at, 1);
        if (!sizeMarker || (*sizeMarker >> 4) != 1) return frame;
        const std::size_t size = std::size_t{1} << (*sizeMarker & 0xF);
        const auto longCount = Number(bytes, at + 1, size);
        if (!longCount) return frame;
        count = *longCount;
        at += 1 + size;
    }
    const std::uint64_t refs = dictionary ? 2 : 1;
    if (at > layout.table || count > (layout.table - at) / layout.refSize / refs) return frame;
    frame.refs = at;
    frame.count = count * refs;
    return frame;
}

}  // namespace

bool PlistNesting::Within(std::string_view bytes, std::size_t limit) {
    return bytes.starts_with(kBinaryMagic) ? BinaryWithin(bytes, limit) : XmlWithin(bytes, limit);
}

bool PlistNesting::XmlWithin(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        const std::string_view rest = text.substr(at);
        // Comments, character data, declarations and instructions hold no elements.
        for (const auto& [open, close] : {std::pair{"<!--", "-->"}, std::pair{"<![CDATA[", "]]>"},
                                          std::pair{"<?", "?>"}, std::pair{"<!", ">"}}) {
            if (rest.starts_with(open)) {
                at = text.find(close, at);
                if (at == std::string_view::npos) return true;
                break;
            }
        }
        if (text[at] != '<') continue;
        const std::size_t end = text.find('>', at);
        if (end == std::string_view::npos) return true;
        const std::string_view tag = text.substr(at + 1, end - at - 1);
        const bool closing = tag.starts_with('/');
        const std::string_view name =
            tag.substr(closing ? 1 : 0, tag.find_first_of(" \t\r\n/", 1) - (closing ? 1 : 0));
        if (name != "dict" && name != "array") continue;
        if (closing) {
            if (depth > 0) --depth;
        } else if (!tag.ends_with('/') && ++depth > limit) {
            return false;
        }
    }
    return true;
}

bool PlistNesting::BinaryWithin(std::string_view bytes, std::size_t limit) {
    const std::optional<BinaryLayout> layout = ReadLayout(bytes);
    if (!layout) return true;
    enum State : std::uint8_t { kNew, kOpen, kDone };
    std::vector<State> states(layout->objects, kNew);
    // How many levels each object walked so far holds, itself included.
    std::vector<std::uint32_t> heights(layout->objects, 1);
    std::vector<Frame> path{References(bytes, *layout, layout->top)};
    states[layout->top] = kOpen;
    while (!path.empty()) {
        Frame& frame = path.back();
        if (frame.next == frame.count) {
            states[frame.object] = kDone;
            heights[frame.object] = static_cast<std::uint32_t>(frame.height);
            const std::uint64_t height = frame.height;
            path.pop_back();
            if (!path.empty() && height + 1 > path.back().height) path.back().height = height + 1;
            continue;
        }
        const auto child = Number(bytes, frame.refs + frame.next++ * layout->refSize, layout->refSize);
        // A reference out of range or back into the path is the reader's error to report.
        if (!child || *child >= layout->objects || states[*child] == kOpen) continue;
        if (states[*child] == kDone) {
            if (path.size() + heights[*child] > limit) return false;
            if (heights[*child] + 1 > frame.height) frame.height = heights[*child] + 1;
            continue;
        }
        if (path.size() + 1 > limit) return false;
        states[*child] = kOpen;
        path.push_back(References(bytes, *layout, *child));
    }
    return true;
}

}  // namespace platform
