#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

/// Whole-file reads of UTF-8 text.
class FileAccess {
public:
    enum class Failure { Missing, Unreadable, NotUtf8 };

    struct ReadResult {
        /// The text without a leading byte-order mark; none when the read failed.
        std::optional<std::string> text;
        /// Meaningful only when there is no text.
        Failure failure = Failure::Missing;
        /// Names the file and what went wrong.
        std::string error;
    };

    /// True for an existing regular file (after following links).
    static bool Exists(const std::filesystem::path& file);
    static ReadResult ReadText(const std::filesystem::path& file);
};

}  // namespace platform
