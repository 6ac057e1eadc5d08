/*
 * Checks which folder DataFolders picks for persistent data, program files and assets under
 * different settings. The choice depends on process-wide state, namely environment variables and
 * the folder set through SetPersistentDataFolder, so the tests put that state in place before each
 * query. Environment restores the variables when it goes out of scope; the folder has to be reset
 * by hand.
 */
#include "platform/storage/DataFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class Environment {
public:
    // Records the old value before changing it; a null `value` clears the variable. The old text
    // is copied because the pointer from getenv may no longer hold after setenv.
    void Set(const char* name, const char* value) {
        if (const char* old = std::getenv(name)) {
            saved_.emplace_back(name, std::string(old));
        } else {
            saved_.emplace_back(name, std::nullopt);
        }
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~Environment() {
        // Goes backwards so that a name set twice ends with its original value: the last entry
        // undoes the second change, the first entry the first.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DataFoldersTest, PersistentFolderTakesTheFirstOfFlagVariableXdgAndHome) {
    struct Case {
        const char* flag;
        const char* dataDir;
        const char* xdg;
        const char* expected;
    };
    // Each row removes or spoils a stronger source to expose the next. An empty variable counts as
    // not set, and a relative XDG path is passed over in favour of HOME.
    const Case cases[] = {
        {"/flag", "/env", "/xdg", "/flag"},
        {nullptr, "/env", "/xdg", "/env"},
        {nullptr, "", "/xdg", "/xdg/boxfight"},
        {nullptr, nullptr, "relative/xdg", "/home/tester/.local/share/boxfight"},
        {nullptr, nullptr, nullptr, "/home/tester/.local/share/boxfight"},
    };
    for (const Case& c : cases) {
        // Lives for one row, so the next row starts from the real environment again.
        Environment environment;
        environment.Set("HOME", "/home/tester");
        environment.Set("BOXFIGHT_DATA_DIR", c.dataDir);
        environment.Set("XDG_DATA_HOME", c.xdg);
        DataFolders::SetPersistentDataFolder(c.flag != nullptr ? c.flag : "");
        EXPECT_EQ(DataFolders::PersistentDataFolder(), std::filesystem::path(c.expected)) << c.expected;
    }
    // The flag's folder would otherwise outlast this test and affect later ones in the same
    // process.
    DataFolders::SetPersistentDataFolder({});
}

TEST(DataFoldersTest, ProgramFilesAreFoundAboveTheExecutableAndTheAssetsVariableWins) {
    Environment environment;
    environment.Set("BOXFIGHT_ASSETS_DIR", nullptr);
    const std::filesystem::path files = DataFolders::ProgramFilesFolder();
    EXPECT_EQ(files.filename(), "boxfight");
    EXPECT_EQ(files.parent_path().filename(), "share");
    // The test program lives in the build tree, laid out like an installed prefix.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    // rfind with position 0 can match only at the start, so a result of 0 means the executable's
    // path begins with the prefix two levels above `files`.
    EXPECT_EQ(executable.string().rfind(files.parent_path().parent_path().string(), 0), 0u) << executable;
    EXPECT_EQ(DataFolders::ApplicationDataFolder(), files / "assets");
    EXPECT_TRUE(std::filesystem::exists(DataFolders::ApplicationDataFolder() / "gamedata.json"));
    EXPECT_TRUE(std::filesystem::exists(DataFolders::JavaFolder() / "platform_java.jar"));
    environment.Set("BOXFIGHT_ASSETS_DIR", "/opt/game/assets");
    EXPECT_EQ(DataFolders::ApplicationDataFolder(), std::filesystem::path("/opt/game/assets"));
}

}  // namespace
}  // namespace platform
