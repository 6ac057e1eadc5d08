#pragma once

#include <filesystem>

namespace platform {

/// Where the program's files live: the persistent data folder (saved records, preferences),
/// and the read-only files that come with the program, under share/boxfight in the nearest
/// folder above the running executable that has one: the installed prefix (bin/game), or the
/// build tree, laid out the same way.
class DataFolders {
public:
    /// The first of: the folder given to SetPersistentDataFolder, $BOXFIGHT_DATA_DIR,
    /// $XDG_DATA_HOME/boxfight (when absolute), $HOME/.local/share/boxfight. It may not exist yet;
    /// the stores create it when they first write.
    static std::filesystem::path PersistentDataFolder();
    /// What `--data-dir` sets; an empty path goes back to the environment's choice.
    static void SetPersistentDataFolder(std::filesystem::path folder);

    /// The assets (game data, terms): $BOXFIGHT_ASSETS_DIR when set, else share/boxfight/assets.
    static std::filesystem::path ApplicationDataFolder();
    /// The jars of the hosted Java VM: share/boxfight/java.
    static std::filesystem::path JavaFolder();
    /// share/boxfight above the running executable; when no folder above it has one, where an
    /// installed prefix would have it, so that what is missing is named.
    static std::filesystem::path ProgramFilesFolder();
};

}  // namespace platform
