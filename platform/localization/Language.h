#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// The languages the terms are written in.
enum class Language { Chinese, English };

/// "zh" or "en", the codes of the terms file.
std::string_view LanguageCode(Language language);

/// Reads "zh", "en", "cn" or a locale such as "zh_CN.UTF-8" or "en-US", in any letter case;
/// none for other languages.
std::optional<Language> LanguageFromCode(std::string_view code);

/// The language to start in: the `--lang` flag's value, else the stored setting, else the
/// system locale (LC_ALL, LC_MESSAGES, LANG, the first that is set), else English. An empty
/// text stands for "not given"; a value that names no offered language is skipped with a
/// warning in the log.
Language ChooseLanguage(std::string_view flag, std::string_view setting);

}  // namespace platform
