#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/base/Result.h"

namespace platform {

/// Keeps whole saved records, one per text key, as JSON files in one folder. Each file holds
/// the record's type tag beside its value, so a load can tell a record of another type. Saves
/// are atomic: after a crash the previous record is still whole.
class SaveDataStore {
public:
    /// `folder` is usually DataFolders::PersistentDataFolder(); it is created on first save.
    explicit SaveDataStore(std::filesystem::path folder);

    /// True when anything is stored under the key, readable or not.
    bool Exists(std::string_view key) const;
    /// The record's value. The error names the file: Missing (no record under the key),
    /// Unreadable (it exists but cannot be read), Malformed (not UTF-8 or not JSON), WrongType
    /// (JSON, but not a record of the asked type; `field` says which part). A failed load
    /// leaves the file as it is; KeepAside moves it away.
    Result<nlohmann::json> Load(std::string_view key, std::string_view type) const;
    /// Replaces the whole record under `key`; on failure the previous record is untouched.
    Result<void> Save(std::string_view key, std::string_view type, const nlohmann::json& value) const;
    /// Moves the file under `key` to a damaged-copy name (see DamagedFile).
    Result<std::filesystem::path> KeepAside(std::string_view key) const;

    /// The file of a key. Bytes other than ASCII letters, digits, '-' and '_' are written as
    /// %XX, so no key can reach outside the folder or name another key's file.
    std::filesystem::path FileFor(std::string_view key) const;

private:
    std::filesystem::path folder_;
};

}  // namespace platform
