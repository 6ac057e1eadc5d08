#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/formats/PlistValue.h"

namespace platform {

/// Reads XML and binary property lists whose root is a dictionary. The error names the file
/// and, where it applies, the entry ("ref.obj"): Missing or Unreadable for the file, Malformed
/// for bytes that are no property list, WrongType for a root that is no dictionary or an entry
/// of a kind without a typed value, Malformed for lists and dictionaries nested deeper than
/// kMaxNesting. Integers above the signed 64-bit range come back unsigned.
class PlistReader {
public:
    /// How deep lists and dictionaries may nest, the root dictionary being level 1: far beyond
    /// any configuration, far below what would exhaust a thread's stack.
    static constexpr std::size_t kMaxNesting = 512;

    /// The root dictionary.
    static Result<PlistDictionary> ReadFile(const std::filesystem::path& file);
    /// `sourceName` is what error texts call the bytes (usually the file's path).
    static Result<PlistDictionary> Parse(std::string_view bytes, std::string_view sourceName);
};

}  // namespace platform
