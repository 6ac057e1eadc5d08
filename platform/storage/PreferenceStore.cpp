/*
 * Keeps preferences in memory as text or integers and stores them as one JSON object. Construction
 * loads the file; the setters then change only memory until a save writes the whole set through
 * AtomicFile. A file that cannot be used is moved aside, and if even that fails, saving is blocked
 * so that its bytes survive. Two flags track pending work: changed_ marks changes since the last
 * SaveChanges, while unsaved_ stays set until a write succeeds, and the destructor acts on it.
 */
#include "platform/storage/PreferenceStore.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "platform/formats/JsonParser.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileAccess.h"

namespace platform {
namespace {

constexpr std::string_view kLogContext = "preferences";

bool FitsInt(const nlohmann::json& value) {
    // Tested first because the library also counts unsigned numbers as integers: read as int64,
    // 18446744073709551615 would turn into -1 and seem to fit.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
    }
    return false;
}

}  // namespace

std::filesystem::path PreferenceStore::DefaultFile() {
    return DataFolders::PersistentDataFolder() / "preferences.json";
}

PreferenceStore::PreferenceStore(std::filesystem::path file, std::vector<IntEntry> declared)
    : file_(std::move(file)), declared_(std::move(declared)) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    if (!unsaved_) {
        return;
    }
    // A destructor has no way to return the error, so it is logged.
    if (const Result<void> saved = Save(); !saved) {
        Log::Error(saved.error().message, kLogContext);
    }
}

void PreferenceStore::Load() {
    Result<Entries> stored = Read();
    if (stored) {
        entries_ = std::move(stored).value();
        return;
    }
    const Error& problem = stored.error();
    // No file yet is the normal first start: the store begins empty, with nothing to log or move.
    if (problem.kind == Error::Kind::Missing) {
        return;
    }
    const Result<std::filesystem::path> kept = DamagedFile::KeepAside(file_);
    if (kept) {
        Log::Error(problem.message + "; kept aside as " + kept->string() + ", starting with no preferences",
                   kLogContext);
    } else {
        // The bad file still sits at file_, so Save refuses from now on; nothing clears this flag
        // later.
        fileBlocked_ = true;
        Log::Error(problem.message + "; " + kept.error().message + "; preferences will not be saved over it",
                   kLogContext);
    }
}

// Builds the entries in a local map and returns them only when every field passes, so one bad
// field rejects the whole file and leaves entries_ alone.
Result<PreferenceStore::Entries> PreferenceStore::Read() const {
    const Result<std::string> text = FileAccess::ReadText(file_);
    if (!text) {
        return text.error();
    }
    const std::string source = file_.string();
    const Result<nlohmann::json> parsed = JsonParser::Parse(*text);
    if (!parsed) {
        const Error& problem = parsed.error();
        return Error(problem.kind,
                     "preference file " + source + " is not JSON" + JsonParser::Where(problem) + ": " +
                         problem.message,
                     source, problem.field);
    }
    const nlohmann::json& stored = *parsed;
    if (!stored.is_object()) {
        return Error(Error::Kind::WrongType, "preference file " + source + " is not a JSON object", source);
    }
    Entries entries;
    for (const auto& [key, value] : stored.items()) {
        if (value.is_string()) {
            entries[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            entries[key] = value.get<int>();
        } else {
            return Error(
                Error::Kind::WrongType,
                "preference file " + source + " field \"" + key + "\" is neither text nor a 32-bit integer",
                source, key);
        }
    }
    for (const IntEntry& entry : declared_) {
        const auto found = entries.find(entry.key);
        // A declared entry need not be in the file; GetInt then answers with its caller's default.
        if (found == entries.end()) continue;
        const int* number = std::get_if<int>(&found->second);
        // With a range of 0..10, a stored 11 is OutOfRange, while the text "11" has no int to
        // point to and is WrongType.
        if (!number || *number < entry.minimum || *number > entry.maximum) {
            const std::string key(entry.key);
            return Error(number ? Error::Kind::OutOfRange : Error::Kind::WrongType,
                         "preference file " + source + " field \"" + key + "\" is not an integer within " +
                             std::to_string(entry.minimum) + ".." + std::to_string(entry.maximum),
                         source, key);
        }
    }
    return entries;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = entries_.find(key);
    // A key that holds text counts as absent here, which keeps std::get from throwing; GetText
    // treats integers the same way.
    if (found == entries_.end() || !std::holds_alternative<int>(found->second)) {
        return defaultValue;
    }
    return std::get<int>(found->second);
}

std::string PreferenceStore::GetText(std::string_view key, std::string_view defaultValue) const {
    const auto found = entries_.find(key);
    if (found == entries_.end() || !std::holds_alternative<std::string>(found->second)) {
        return std::string(defaultValue);
    }
    return std::get<std::string>(found->second);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    // Replaces an earlier value even if it was text, since an entry may change its type.
    entries_.insert_or_assign(std::string(key), value);
    unsaved_ = true;
    changed_ = true;
}

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
    unsaved_ = true;
    changed_ = true;
}

Result<void> PreferenceStore::SaveChanges() {
    if (!changed_) {
        return {};
    }
    // Cleared before the attempt, so a failed write is not repeated by each later call. The next
    // setter call allows another try, and so does destruction, because unsaved_ is still set.
    changed_ = false;
    return Save();
}

Result<void> PreferenceStore::Save() {
    if (fileBlocked_) {
        return Error(Error::Kind::Failed, "not saving preferences over the unreadable file " + file_.string(),
                     file_.string());
    }
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, entry] : entries_) {
        // Visiting writes the type the entry holds, so an int becomes a JSON number and text a
        // JSON string, the two forms Read accepts.
        std::visit([&stored, &name = key](const auto& value) { stored[name] = value; }, entry);
    }
    std::string text;
    try {
        // Throws type_error when a string is not valid UTF-8. That happens before the file is
        // touched, so the stored preferences remain.
        text = stored.dump(2) + "\n";
    } catch (const nlohmann::json::type_error& problem) {
        return Error(Error::Kind::Failed,
                     "cannot save preferences to " + file_.string() + ": " + problem.what(), file_.string());
    }
    Result<void> saved = AtomicFile::Write(file_, text);
    // After a failed write the flag stays set, which leaves the destructor one more attempt.
    if (saved) {
        unsaved_ = false;
    }
    return saved;
}

}  // namespace platform
