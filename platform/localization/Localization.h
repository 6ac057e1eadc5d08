#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/Result.h"
#include "platform/localization/Language.h"
#include "platform/localization/TranslateOptions.h"

namespace platform {

/// The terms of the game with their text in each language, and the current language.
/// The terms file is a JSON object of terms, each an object of language codes ("zh", "en")
/// to texts: {"Lang": {"zh": "CN", "en": "EN"}}. A term may lack a language.
class Localization {
public:
    /// localization/terms.json in the application's data folder.
    static std::filesystem::path DefaultFile();
    /// The terms of the file; the error names the file and the term or language that is wrong
    /// (`field` "Lang" or "Lang.fr").
    static Result<Localization> LoadFile(const std::filesystem::path& file);
    /// `sourceName` is what error texts call the text (usually the file's path).
    static Result<Localization> Parse(std::string_view text, std::string_view sourceName);

    /// Starts in the system locale's language (see ChooseLanguage).
    Localization();

    Language CurrentLanguage() const { return current_; }
    void SetCurrentLanguage(Language language) { current_ = language; }

    /// The term's text in the options' language (default: the current one), shaped by the
    /// options; none when the term is unknown or has no text in that language.
    std::optional<std::string> Translate(std::string_view term, const TranslateOptions& options = {}) const;
    /// What a screen shows for the term: its text as Translate gives it, else the term itself.
    /// A term without text is a fault of the terms file, so the first miss of each term and
    /// language is logged as an error naming the file, the term and the language.
    std::string TextOrTerm(std::string_view term, const TranslateOptions& options = {}) const;

private:
    using Texts = std::array<std::optional<std::string>, 2>;

    std::map<std::string, Texts, std::less<>> terms_;
    Language current_;
    /// The terms file, for the reports of missing texts.
    std::string source_;
    mutable std::set<std::string, std::less<>> reportedMisses_;
};

}  // namespace platform
