#pragma once

#include <filesystem>

namespace platform {

/// Where the program's files live: the persistent data folder (saved records, preferences)
/// and the application's data folder (the installed assets, read-only).
class DataFolders {
public:
    /// The first of: the folder given to SetPersistentDataFolder, $BOXFIGHT_DATA_DIR,
    /// $XDG_DATA_HOME/boxfight (when absolute), $HOME/.local/share/boxfight. It may not exist yet;
    /// the stores create it when they first write.
    static std::filesystem::path PersistentDataFolder();
    /// What `--data-dir` sets; an empty path goes back to the environment's choice.
    static void SetPersistentDataFolder(std::filesystem::path folder);

    /// $BOXFIGHT_ASSETS_DIR when set, else the assets folder the build was configured with.
    static std::filesystem::path ApplicationDataFolder();
};

}  // namespace platform
