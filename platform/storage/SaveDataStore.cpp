#include "platform/storage/SaveDataStore.h"

#include "platform/storage/AtomicFile.h"
#include "platform/storage/FileAccess.h"

namespace platform {
namespace {

constexpr const char* kTypeField = "type";
constexpr const char* kValueField = "value";

bool IsPlainKeyByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

SaveDataStore::LoadResult Failed(SaveDataStore::LoadError error, std::string message) {
    return {std::nullopt, error, std::move(message)};
}

}  // namespace

SaveDataStore::SaveDataStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SaveDataStore::FileFor(std::string_view key) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (const char c : key) {
        if (IsPlainKeyByte(c)) {
            name += c;
        } else {
            const auto byte = static_cast<unsigned char>(c);
            name += '%';
            name += kHex[byte >> 4];
            name += kHex[byte & 0x0F];
        }
    }
    return folder_ / (name + ".json");
}

bool SaveDataStore::Exists(std::string_view key) const {
    // Anything under the key's name counts, so that a damaged entry is loaded (and reported)
    // rather than taken for a first run and written over.
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(FileFor(key), ignored));
}

SaveDataStore::LoadResult SaveDataStore::Load(std::string_view key, std::string_view type) const {
    const std::filesystem::path file = FileFor(key);
    FileAccess::ReadResult read = FileAccess::ReadText(file);
    if (!read.text) {
        switch (read.failure) {
            case FileAccess::Failure::Missing: return Failed(LoadError::Missing, read.error);
            case FileAccess::Failure::NotUtf8: return Failed(LoadError::NotJson, read.error);
            case FileAccess::Failure::Unreadable: return Failed(LoadError::Unreadable, read.error);
        }
    }
    nlohmann::json stored;
    try {
        stored = nlohmann::json::parse(*read.text);
    } catch (const nlohmann::json::parse_error& problem) {
        return Failed(LoadError::NotJson,
                      "saved record " + file.string() + " is not JSON: " + problem.what());
    }
    const auto tag = stored.is_object() ? stored.find(kTypeField) : stored.end();
    if (tag == stored.end() || !tag->is_string()) {
        return Failed(LoadError::WrongType, "saved record " + file.string() + " has no text field \"type\"");
    }
    if (*tag != type) {
        return Failed(LoadError::WrongType, "saved record " + file.string() + " field \"type\" is \"" +
                                                tag->get<std::string>() + "\", not \"" + std::string(type) +
                                                "\"");
    }
    const auto value = stored.find(kValueField);
    if (value == stored.end()) {
        return Failed(LoadError::WrongType, "saved record " + file.string() + " has no field \"value\"");
    }
    return {std::move(*value), LoadError::Missing, ""};
}

std::optional<std::string> SaveDataStore::Save(std::string_view key, std::string_view type,
                                               const nlohmann::json& value) const {
    const std::filesystem::path file = FileFor(key);
    std::string text;
    try {
        text = nlohmann::json{{kTypeField, type}, {kValueField, value}}.dump(2);
    } catch (const nlohmann::json::type_error& problem) {
        // Only text that is not UTF-8 gets here; writing it replaced would change the record.
        return "cannot save record " + file.string() + ": " + problem.what();
    }
    return AtomicFile::Write(file, text + "\n");
}

DamagedFile::Result SaveDataStore::KeepAside(std::string_view key) const {
    return DamagedFile::KeepAside(FileFor(key));
}

}  // namespace platform
