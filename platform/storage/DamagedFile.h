#pragma once

#include <chrono>
#include <filesystem>

#include "platform/base/Result.h"

namespace platform {

/// Moves a file that cannot be read out of the way under a name that says so, so that a
/// fresh file can take its place without losing the old bytes.
class DamagedFile {
public:
    /// `folder/name.json` becomes `folder/name.damaged-YYYYMMDD-HHMMSS.json` (local time of
    /// `when`), with `-2`, `-3`, ... added when that name is taken: an earlier damaged copy is
    /// never overwritten. Answers where the file went, or a Failed error naming it.
    static Result<std::filesystem::path> KeepAside(
        const std::filesystem::path& file,
        std::chrono::system_clock::time_point when = std::chrono::system_clock::now());
};

}  // namespace platform
