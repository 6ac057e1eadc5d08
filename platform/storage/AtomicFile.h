#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Replaces a file so that a reader, or the file after a crash, sees either the old content
/// whole or the new content whole: the new bytes go to `<file>.tmp`, are flushed to the disk
/// and only then renamed over the file.
class AtomicFile {
public:
    /// Creates the parent folder when needed. `beforeRename` runs after the temporary file is
    /// on the disk and before the rename (a crash point for tests). Answers the error, naming
    /// the file, or none on success; on failure the old file is untouched.
    static std::optional<std::string> Write(const std::filesystem::path& file, std::string_view content,
                                            const std::function<void()>& beforeRename = {});

    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
};

}  // namespace platform
