/*
 * Decides from file times whether the JVM can be started with a shared class archive.
 */
#include "platform/java/JavaClassArchive.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace platform {

std::string JavaClassArchive::OptionFor(const std::string& bridgeJar,
                                        const std::vector<std::string>& classPath) {
    namespace fs = std::filesystem;
    if (classPath.empty()) return {};
    // For example, lib/app.jar gives lib/app.jsa.
    const fs::path archive = fs::path(classPath.front()).replace_extension(".jsa");
    std::error_code error;
    const fs::file_time_type made = fs::last_write_time(archive, error);
    if (error) return {};
    const auto newer = [&](const std::string& jar) {
        // A jar whose time cannot be read counts as newer, so the option is dropped; equal times
        // still accept the archive.
        return fs::last_write_time(jar, error) > made || error;
    };
    if (newer(bridgeJar) || std::ranges::any_of(classPath, newer)) return {};
    return "-XX:SharedArchiveFile=" + archive.string();
}

}  // namespace platform
