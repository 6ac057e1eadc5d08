/*
 * Picks the language a run starts in and maps between codes and the enum. ChooseLanguage tries the
 * flag, the setting, then the environment, and the first that yields a language wins. Flag,
 * setting and locale texts are all read by LanguageFromCode, so they accept the same spellings.
 */
#include "platform/localization/Language.h"

#include <cstdlib>
#include <string>

#include "platform/log/Log.h"

namespace platform {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

std::optional<Language> FromGiven(std::string_view value, std::string_view what) {
    if (value.empty()) {
        return std::nullopt;
    }
    const auto language = LanguageFromCode(value);
    if (!language) {
        Log::Warning("language " + std::string(what) + " \"" + std::string(value) +
                         "\" is neither Chinese nor English; ignored",
                     "localization");
    }
    return language;
}

// POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG. "C" and "POSIX" name no
// language and leave the default.
std::optional<Language> FromLocale() {
    // The first non-empty variable decides even when it names no offered language: LC_ALL=C with
    // LANG=zh_CN gives none, so ChooseLanguage falls back to English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') {
            return LanguageFromCode(value);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view LanguageCode(Language language) { return language == Language::Chinese ? "zh" : "en"; }

std::optional<Language> LanguageFromCode(std::string_view code) {
    // Keeps what stands before the first separator: "zh_CN.UTF-8" becomes "zh". Without a
    // separator find_first_of gives npos, and the whole text stays.
    const std::string lower = Lower(code.substr(0, code.find_first_of("_-.@")));
    if (lower == "zh" || lower == "cn") {
        return Language::Chinese;
    }
    if (lower == "en") {
        return Language::English;
    }
    return std::nullopt;
}

Language ChooseLanguage(std::string_view flag, std::string_view setting) {
    if (const auto language = FromGiven(flag, "flag")) {
        return *language;
    }
    if (const auto language = FromGiven(setting, "setting")) {
        return *language;
    }
    return FromLocale().value_or(Language::English);
}

}  // namespace platform
