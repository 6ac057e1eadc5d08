#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/formats/PlistValue.h"

namespace platform {

/// Reads XML and binary property lists whose root is a dictionary.
class PlistReader {
public:
    struct Result {
        /// The root dictionary; none when the file could not be read.
        std::optional<PlistDictionary> root;
        /// Why there is no root, naming the file and, where it applies, the entry.
        std::string error;
    };

    static Result ReadFile(const std::filesystem::path& file);
    /// `sourceName` is what error texts call the bytes (usually the file's path).
    static Result Parse(std::string_view bytes, std::string_view sourceName);
};

}  // namespace platform
