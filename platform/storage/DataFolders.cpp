#include "platform/storage/DataFolders.h"

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex gMutex;
std::filesystem::path gPersistentOverride;

const char* NonEmptyEnvironment(const char* name) {
    const char* value = std::getenv(name);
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
    return BOXFIGHT_ASSETS_DIR;
}

}  // namespace platform
