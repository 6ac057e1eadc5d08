#pragma once

#include <filesystem>
#include <string>

#include "platform/base/Result.h"

namespace platform {

/// Whole-file reads of UTF-8 text.
class FileAccess {
public:
    /// True for an existing regular file (after following links).
    static bool Exists(const std::filesystem::path& file);
    /// The text without a leading byte-order mark. The error names the file: Missing when
    /// nothing is there, Unreadable for what is no regular file or fails to read, Malformed
    /// for bytes that are not UTF-8.
    static Result<std::string> ReadText(const std::filesystem::path& file);
};

}  // namespace platform
