#include "platform/storage/PreferenceStore.h"

#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileAccess.h"

namespace platform {
namespace {

constexpr std::string_view kLogContext = "preferences";

bool FitsInt(const nlohmann::json& value) {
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

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) { Read(); }

PreferenceStore::~PreferenceStore() {
    if (unsaved_) {
        Save();
    }
}

void PreferenceStore::Read() {
    const FileAccess::ReadResult read = FileAccess::ReadText(file_);
    if (!read.text && read.failure == FileAccess::Failure::Missing) {
        return;
    }
    std::string problem = read.error;
    if (read.text) {
        const nlohmann::json stored = nlohmann::json::parse(*read.text, nullptr, /*allow_exceptions=*/false);
        if (!stored.is_object()) {
            problem = "preference file " + file_.string() + " is not a JSON object";
        } else {
            for (const auto& [key, value] : stored.items()) {
                if (value.is_string()) {
                    entries_[key] = value.get<std::string>();
                } else if (FitsInt(value)) {
                    entries_[key] = value.get<int>();
                } else {
                    problem = "preference file " + file_.string() + " field \"" + key +
                              "\" is neither text nor a 32-bit integer";
                    break;
                }
            }
        }
    }
    if (problem.empty()) {
        return;
    }
    entries_.clear();
    const DamagedFile::Result kept = DamagedFile::KeepAside(file_);
    if (kept.keptAs) {
        Log::Error(problem + "; kept aside as " + kept.keptAs->string() + ", starting with no preferences",
                   kLogContext);
    } else {
        fileBlocked_ = true;
        Log::Error(problem + "; " + kept.error + "; preferences will not be saved over it", kLogContext);
    }
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    const auto found = entries_.find(key);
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
    entries_.insert_or_assign(std::string(key), value);
    unsaved_ = true;
}

void PreferenceStore::SetText(std::string_view key, std::string_view value) {
    entries_.insert_or_assign(std::string(key), std::string(value));
    unsaved_ = true;
}

bool PreferenceStore::Save() {
    if (fileBlocked_) {
        Log::Error("not saving preferences over the unreadable file " + file_.string(), kLogContext);
        return false;
    }
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [key, entry] : entries_) {
        std::visit([&stored, &key](const auto& value) { stored[key] = value; }, entry);
    }
    std::optional<std::string> error;
    try {
        error = AtomicFile::Write(file_, stored.dump(2) + "\n");
    } catch (const nlohmann::json::type_error& problem) {
        error = "cannot save preferences to " + file_.string() + ": " + problem.what();
    }
    if (error) {
        Log::Error(*error, kLogContext);
        return false;
    }
    unsaved_ = false;
    return true;
}

}  // namespace platform
