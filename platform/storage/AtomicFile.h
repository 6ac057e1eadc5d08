#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/base/Result.h"

namespace platform {

/// Replaces a file so that a reader, or the file after a crash, sees either the old content
/// whole or the new content whole: the new bytes go to `<file>.tmp`, are flushed to the disk
/// and only then renamed over the file.
class AtomicFile {
public:
    /// Creates the parent folder when needed. `beforeRename` runs after the temporary file is
    /// on the disk and before the rename (a crash point for tests). A Failed error names the
    /// file; on failure the old file is untouched.
    static Result<void> Write(const std::filesystem::path& file, std::string_view content,
                              const std::function<void()>& beforeRename = {});

    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
};

}  // namespace platform
