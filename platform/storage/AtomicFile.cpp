/*
 * Writes the new content to a temporary file beside the target, flushes it, and renames it over
 * the target. Until the rename nothing touches the target, so an earlier failure leaves it as it
 * was. The folder is flushed last, because it can only record a rename that has happened. Errors
 * come back as Result values built from errno.
 */
#include "platform/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// The text names `named` (the temporary file, for the steps before the rename); the source is
// the file the caller writes.
Error Failure(std::string_view what, const std::filesystem::path& named, int error,
              const std::filesystem::path& file) {
    return Error(Error::Kind::Failed, std::string(what) + " " + named.string() + ": " + std::strerror(error),
                 file.string());
}

Result<void> WriteAndFlush(const std::filesystem::path& temporary, std::string_view content,
                           const std::filesystem::path& file) {
    // O_TRUNC clears whatever an interrupted earlier write left under the temporary name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Failure("cannot create", temporary, errno, file);
    }
    // A single write may take fewer bytes than asked, so the loop goes on from the count already
    // written. Empty content skips it and gives an empty file.
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            return Failure("cannot write", temporary, error, file);
        }
        written += static_cast<std::size_t>(n);
    }
    // Flushed before the caller renames: otherwise a power cut could leave the new name on content
    // that never reached the disk.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return Failure("cannot flush", temporary, error, file);
    }
    if (::close(fd) != 0) {
        return Failure("cannot close", temporary, errno, file);
    }
    return {};
}

// The rename itself lives in the folder's entry table; flush it so the new name survives a
// power cut too.
void FlushFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appends to the name itself, where /= would add a path component: "a.json" becomes
    // "a.json.tmp". Staying in the same folder keeps the rename within one directory.
    temporary += ".tmp";
    return temporary;
}

Result<void> AtomicFile::Write(const std::filesystem::path& file, std::string_view content,
                               const std::function<void()>& beforeRename) {
    const std::filesystem::path folder = file.parent_path();
    std::error_code code;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, code);
        if (code) {
            return Error(Error::Kind::Failed,
                         "cannot write " + file.string() + ": cannot create its folder: " + code.message(),
                         file.string());
        }
    }
    const std::filesystem::path temporary = TemporaryFor(file);
    if (Result<void> written = WriteAndFlush(temporary, content, file); !written) {
        std::filesystem::remove(temporary, code);
        return written;
    }
    if (beforeRename) {
        beforeRename();
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        const int error = errno;
        std::filesystem::remove(temporary, code);
        return Failure("cannot replace", file, error, file);
    }
    FlushFolder(folder);
    return {};
}

}  // namespace platform
