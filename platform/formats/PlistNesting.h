#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

/// Measures how deep the lists and dictionaries of a property list nest, from the bytes alone and
/// in memory linear in their size, so that a reader can refuse a file nested too deep before
/// anything recursive sees it. Bytes that are no property list measure as within: the reader
/// tells what is wrong with them.
class PlistNesting {
public:
    PlistNesting() = delete;

    /// Whether no value lies more than `limit` levels deep (the root being level 1).
    static bool Within(std::string_view bytes, std::size_t limit);

private:
    static bool XmlWithin(std::string_view text, std::size_t limit);
    static bool BinaryWithin(std::string_view bytes, std::size_t limit);
};

}  // namespace platform
