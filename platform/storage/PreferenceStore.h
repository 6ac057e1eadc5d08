#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Result.h"

namespace platform {

/// Small persistent settings: integer and text entries under text keys, kept in memory and
/// written to one JSON file by Save or SaveChanges (atomically) and again when the store is
/// destroyed at an orderly shutdown. Main thread only.
class PreferenceStore {
public:
    /// An integer entry its owner counts on: a file where it holds anything but an integer
    /// within minimum..maximum is damaged.
    struct IntEntry {
        std::string_view key;
        int minimum;
        int maximum;
    };

    /// preferences.json in the persistent data folder.
    static std::filesystem::path DefaultFile();

    /// Reads `file` when it exists. A file that cannot be read or parsed, or whose entry of a
    /// `declared` key is not an integer within its limits, is moved aside to a damaged-copy name
    /// and reported as an error in the log; the store then starts empty. Should the move fail,
    /// the store never writes over that file.
    explicit PreferenceStore(std::filesystem::path file, std::vector<IntEntry> declared = {});
    /// Saves unsaved changes; a failure is logged, as nobody is left to answer it.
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

    /// Writes every entry to the file. A Failed error names it; the entries stay unsaved, for
    /// the next save.
    Result<void> Save();
    /// Save, when anything was set since the last call; else nothing. A failed save is tried
    /// again at the next change (or at shutdown), not at every call.
    Result<void> SaveChanges();

    const std::filesystem::path& File() const { return file_; }

private:
    using Entry = std::variant<int, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;

    /// Takes the file's entries, or keeps a damaged file aside.
    void Load();
    /// The file's entries; the error names the file and the entry at fault.
    Result<Entries> Read() const;

    std::filesystem::path file_;
    std::vector<IntEntry> declared_;
    Entries entries_;
    bool unsaved_ = false;
    /// Set since the last SaveChanges.
    bool changed_ = false;
    bool fileBlocked_ = false;
};

}  // namespace platform
