#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Small persistent settings: integer and text entries under text keys, kept in memory and
/// written to one JSON file by Save (atomically) and again when the store is destroyed at an
/// orderly shutdown. Main thread only.
class PreferenceStore {
public:
    /// preferences.json in the persistent data folder.
    static std::filesystem::path DefaultFile();

    /// Reads `file` when it exists. A file that cannot be read or parsed is moved aside to a
    /// damaged-copy name and reported as an error in the log; the store then starts empty.
    /// Should the move fail, the store never writes over that file.
    explicit PreferenceStore(std::filesystem::path file);
    /// Saves unsaved changes; a failure is logged.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    /// `defaultValue` when the key is absent or holds text.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    /// `defaultValue` when the key is absent or holds an integer.
    std::string GetText(std::string_view key, std::string_view defaultValue = {}) const;
    /// Replaces whatever the key held, of either kind. Reaches the file with the next save.
    void SetInt(std::string_view key, int value);
    void SetText(std::string_view key, std::string_view value);

    /// Writes every entry to the file; false (with an error in the log) when that failed.
    bool Save();

    const std::filesystem::path& File() const { return file_; }

private:
    using Entry = std::variant<int, std::string>;

    void Read();

    std::filesystem::path file_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool unsaved_ = false;
    bool fileBlocked_ = false;
};

}  // namespace platform
