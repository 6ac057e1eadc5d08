/*
 * Stores each record as a JSON object of two fields, a type tag and the value, in a file whose
 * path FileFor derives from the key. Load undoes what Save wrote in stages: read the text, parse
 * it, check the tag, take out the value; the first stage that fails returns its error and skips
 * the rest. The object keeps nothing but the folder, so each call works on the file as it is at
 * that moment.
 */
#include "platform/storage/SaveDataStore.h"

#include "platform/formats/JsonParser.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/FileAccess.h"

namespace platform {
namespace {

constexpr const char* kTypeField = "type";
constexpr const char* kValueField = "value";
constexpr std::string_view kValuePrefix = "value.";

// Explicit ranges keep the answer independent of the locale. '%' is not plain, so a key holding it
// is escaped too ("a%" gives "a%25") and cannot pass for another key's escape.
bool IsPlainKeyByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// For text that parsed as JSON but is not the record asked for. `problem` continues the sentence
// after the file name.
Error WrongType(const std::filesystem::path& file, const std::string& problem, const char* field) {
    return Error(Error::Kind::WrongType, "saved record " + file.string() + " " + problem, file.string(),
                 field);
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
            // Where char is signed, a byte above 0x7F is negative and would index outside kHex. As
            // unsigned, '/' (0x2F) splits into 2 and 15 and gives "%2F".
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
    // symlink_status does not follow links, so a link whose target is gone still counts as stored.
    return std::filesystem::exists(std::filesystem::symlink_status(FileFor(key), ignored));
}

Result<nlohmann::json> SaveDataStore::Load(std::string_view key, std::string_view type) const {
    const std::filesystem::path file = FileFor(key);
    Result<std::string> read = FileAccess::ReadText(file);
    if (!read) {
        return read.error();
    }
    Result<nlohmann::json> parsed = JsonParser::Parse(*read);
    if (!parsed) {
        // Fields are named as in the record, without the stored form's wrapper.
        Error problem = parsed.error();
        // A field "value.hp" is reported as "hp"; one without the prefix, such as "type", becomes
        // empty.
        problem.field =
            problem.field.starts_with(kValuePrefix) ? problem.field.substr(kValuePrefix.size()) : "";
        return Error(problem.kind,
                     "saved record " + file.string() + " is not JSON" + JsonParser::Where(problem) + ": " +
                         problem.message,
                     file.string(), problem.field);
    }
    nlohmann::json stored = std::move(parsed).value();
    // A top-level array or number gets end() here and so shares the error of an object without a
    // tag. The end test below must come before the tag is dereferenced.
    const auto tag = stored.is_object() ? stored.find(kTypeField) : stored.end();
    if (tag == stored.end() || !tag->is_string()) {
        return WrongType(file, "has no text field \"type\"", kTypeField);
    }
    if (*tag != type) {
        return WrongType(
            file, "field \"type\" is \"" + tag->get<std::string>() + "\", not \"" + std::string(type) + "\"",
            kTypeField);
    }
    // Only an absent field is an error: a stored null is found and returned as the record's value.
    const auto value = stored.find(kValueField);
    if (value == stored.end()) {
        return WrongType(file, "has no field \"value\"", kValueField);
    }
    return std::move(*value);
}

Result<void> SaveDataStore::Save(std::string_view key, std::string_view type,
                                 const nlohmann::json& value) const {
    const std::filesystem::path file = FileFor(key);
    std::string text;
    try {
        // The whole text is made before the file is touched, so a value that cannot be written
        // leaves the previous record alone.
        text = nlohmann::json{{kTypeField, type}, {kValueField, value}}.dump(2);
    } catch (const nlohmann::json::type_error& problem) {
        // Only text that is not UTF-8 gets here; writing it replaced would change the record.
        return Error(Error::Kind::Failed, "cannot save record " + file.string() + ": " + problem.what(),
                     file.string());
    }
    return AtomicFile::Write(file, text + "\n");
}

Result<std::filesystem::path> SaveDataStore::KeepAside(std::string_view key) const {
    return DamagedFile::KeepAside(FileFor(key));
}

}  // namespace platform
