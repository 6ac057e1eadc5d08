#include "publisher_sdk/local_config/ZRGUtils.h"

#include "platform/device/UrlOpener.h"
#include "platform/log/Log.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"
#include "publisher_sdk/local_config/ZRGStringPrefs.h"

namespace zrg {
namespace {

constexpr std::string_view kLogContext = "local_config";

std::string PrefixedKey(std::string_view key) {
    return std::string(ZRGStringPrefs::PrefsPrefix) + std::string(key);
}

// The bridge's one store: a second store over the same file would overwrite its entries.
platform::PreferenceStore& Store() { return ZRGSDKManager::Preferences(); }

// The callers expect the value saved on return and have no answer for a failure: it is logged.
void SaveStore() {
    if (const platform::Result<void> saved = Store().Save(); !saved)
        platform::Log::Error(saved.error().message, kLogContext);
}

bool WithinTolerance(double difference) {
    return difference > -ZRGUtils::kTolerance && difference < ZRGUtils::kTolerance;
}

}  // namespace

int ZRGUtils::GetPrefsIntByKey(std::string_view _key, int _defaultValue) {
    return Store().GetInt(PrefixedKey(_key), _defaultValue);
}

void ZRGUtils::SavePrefsIntByKeyValue(std::string_view _key, int _newValue) {
    Store().SetInt(PrefixedKey(_key), _newValue);
    SaveStore();
}

std::string ZRGUtils::GetPrefsStringByKey(std::string_view _key, std::string_view _defaultValue) {
    return Store().GetText(PrefixedKey(_key), _defaultValue);
}

void ZRGUtils::SavePrefsStringByKeyValue(std::string_view _key, std::string_view _newValue) {
    Store().SetText(PrefixedKey(_key), _newValue);
    SaveStore();
}

bool ZRGUtils::IfFirstCheckPrefs(std::string_view _key) {
    const int before = GetPrefsIntByKey(_key, 0);
    SavePrefsIntByKeyValue(_key, 1);
    return before == 0;
}

std::string ZRGUtils::GetTodayDataStr() { return platform::LocalDateTime::Now().ToText().substr(0, 10); }

void ZRGUtils::SaveCurrTime2Prefs(std::string_view _key) {
    SavePrefsStringByKeyValue(_key, platform::LocalDateTime::Now().ToText());
}

void ZRGUtils::SaveCurrTime2PrefsWithStringDate(std::string_view _key, std::string_view _dateStr) {
    SavePrefsStringByKeyValue(_key, _dateStr);
}

platform::Result<platform::LocalDateTime> ZRGUtils::GetDateTimeFromPrefs(std::string_view _key) {
    const std::string stored = GetPrefsStringByKey(_key, "");
    if (stored.empty()) return kDefaultDate;
    if (const auto date = platform::LocalDateTime::Parse(stored)) return *date;
    const std::string file = Store().File().string();
    const std::string key = PrefixedKey(_key);
    return platform::Error(platform::Error::Kind::Malformed,
                           "preference file " + file + " field \"" + key + "\" holds \"" + stored +
                               "\", not a date and time of the form YYYY-MM-DD HH:MM:SS",
                           file, key);
}

bool ZRGUtils::FloatEqual(float a, float b) { return WithinTolerance(static_cast<double>(a - b)); }

bool ZRGUtils::equalDouble(double a, double b) { return WithinTolerance(a - b); }

void ZRGUtils::OpenBrowserUrl(std::string_view _url) { platform::UrlOpener().Open(_url); }

}  // namespace zrg
