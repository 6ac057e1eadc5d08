#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/base/Result.h"

namespace zrg {

/// Reads a properties text: one "key=value" or bare "key" per line, both trimmed.
class ZRGProperties {
public:
    /// Keys in ordinal order, each with the value of its last line.
    using Table = std::map<std::string, std::string>;

    /// The file's entries; the error of FileAccess::ReadText when it cannot be read as UTF-8
    /// text. Blank lines are skipped; a line with a second '=' is dropped, with a warning naming
    /// the file and the line. There are no comments: "# note" is a key. Keys are case-sensitive.
    static platform::Result<Table> Load(const std::filesystem::path& file);
};

}  // namespace zrg
