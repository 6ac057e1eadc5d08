#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/storage/DamagedFile.h"

namespace platform {

/// Keeps whole saved records, one per text key, as JSON files in one folder. Each file holds
/// the record's type tag beside its value, so a load can tell a record of another type. Saves
/// are atomic: after a crash the previous record is still whole.
class SaveDataStore {
public:
    enum class LoadError {
        Missing,     ///< No record under the key.
        NotJson,     ///< The file is not valid JSON (or not UTF-8).
        WrongType,   ///< Valid JSON, but not a record of the asked type.
        Unreadable,  ///< The file exists but cannot be read.
    };

    struct LoadResult {
        /// The record; none when the load failed.
        std::optional<nlohmann::json> value;
        /// Meaningful only when there is no value.
        LoadError error = LoadError::Missing;
        /// Names the file and what is wrong with it.
        std::string message;
    };

    /// `folder` is usually DataFolders::PersistentDataFolder(); it is created on first save.
    explicit SaveDataStore(std::filesystem::path folder);

    /// True when anything is stored under the key, readable or not.
    bool Exists(std::string_view key) const;
    /// A failed load leaves the file as it is; KeepAside moves it away.
    LoadResult Load(std::string_view key, std::string_view type) const;
    /// Replaces the whole record under `key`. Answers the error, or none on success; on
    /// failure the previous record is untouched.
    std::optional<std::string> Save(std::string_view key, std::string_view type,
                                    const nlohmann::json& value) const;
    /// Moves the file under `key` to a damaged-copy name (see DamagedFile).
    DamagedFile::Result KeepAside(std::string_view key) const;

    /// The file of a key. Bytes other than ASCII letters, digits, '-' and '_' are written as
    /// %XX, so no key can reach outside the folder or name another key's file.
    std::filesystem::path FileFor(std::string_view key) const;

private:
    std::filesystem::path folder_;
};

}  // namespace platform
