/*
 * Works out the program's folders from an override, the environment and the location of the
 * executable. Each call computes its answer afresh, so a changed override or variable shows in the
 * next call. Only the override is shared state, and gMutex guards it.
 */
#include "platform/storage/DataFolders.h"

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex gMutex;
std::filesystem::path gPersistentOverride;

const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so the next choice applies.
    return value != nullptr && value[0] != '\0' ? value : nullptr;
}

}  // namespace

std::filesystem::path DataFolders::PersistentDataFolder() {
    {
        const std::lock_guard lock(gMutex);
        if (!gPersistentOverride.empty()) {
            return gPersistentOverride;
        }
    }
    if (const char* folder = NonEmptyEnvironment("BOXFIGHT_DATA_DIR")) {
        return folder;
    }
    // The XDG base-directory rules call relative paths invalid: they must be ignored.
    if (const char* xdg = NonEmptyEnvironment("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "boxfight";
    }
    const char* home = NonEmptyEnvironment("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local" / "share" / "boxfight";
}

void DataFolders::SetPersistentDataFolder(std::filesystem::path folder) {
    const std::lock_guard lock(gMutex);
    gPersistentOverride = std::move(folder);
}

std::filesystem::path DataFolders::ApplicationDataFolder() {
    if (const char* folder = NonEmptyEnvironment("BOXFIGHT_ASSETS_DIR")) {
        return folder;
    }
    return ProgramFilesFolder() / "assets";
}

std::filesystem::path DataFolders::JavaFolder() { return ProgramFilesFolder() / "java"; }

std::filesystem::path DataFolders::ProgramFilesFolder() {
    const std::filesystem::path share = std::filesystem::path("share") / "boxfight";
    std::error_code error;
    // If the link cannot be read the path is empty, the loop below does not run, and the result is
    // the relative share/boxfight.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path bin = executable.parent_path();
    // For /opt/x/bin/game this tries /opt/x/bin/share/boxfight, then /opt/x/share/boxfight, and so
    // on upwards.
    for (std::filesystem::path folder = bin; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / share, error)) return folder / share;
        // The parent of the root is the root itself, so without this stop the loop would not end.
        if (folder == folder.root_path()) break;
    }
    return bin.parent_path() / share;
}

}  // namespace platform
