/*
 * Renames a damaged file to a time-stamped name in its own folder, trying numbered names until one
 * is free. Whether a name is free is decided by the rename itself, not by a check beforehand, so a
 * file that appears in between is not overwritten.
 */
#include "platform/storage/DamagedFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

std::string Stamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without replacing an existing target; filesystems without that flag get the
// same guarantee from link, which also refuses an existing name.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // These two codes mean the flag is not supported here. Others, EEXIST among them, go to the
    // caller as the real outcome.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // The old name is removed only once the new one exists, so the content has a name throughout.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

}  // namespace

Result<std::filesystem::path> DamagedFile::KeepAside(const std::filesystem::path& file,
                                                     std::chrono::system_clock::time_point when) {
    const auto failed = [&file](const std::string& why) {
        return Error(Error::Kind::Failed, "cannot move " + file.string() + " aside: " + why, file.string());
    };
    const std::string base = file.stem().string() + ".damaged-" + Stamp(when);
    const std::string extension = file.extension().string();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        // The first try has no number, the second ends in "-2", so the number counts copies
        // sharing one second.
        const std::string suffix = attempt == 1 ? "" : "-" + std::to_string(attempt);
        const std::filesystem::path target = file.parent_path() / (base + suffix + extension);
        const int error = RenameNoReplace(file, target);
        if (error == 0) {
            return target;
        }
        // Only a taken name is worth another try; a different error would not be cured by a new
        // number.
        if (error != EEXIST) {
            return failed(std::strerror(error));
        }
    }
    return failed("every damaged-copy name is taken");
}

}  // namespace platform
