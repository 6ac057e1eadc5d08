/*
 * Turns a JSON text into a table of terms and shapes the texts looked up in it. LoadFile reads the
 * file and hands it to Parse, which checks each entry while filling a fresh Localization and
 * returns an error at the first bad one, so a caller never gets a half-filled table. Translate
 * picks the slot by language, replaces placeholders and then wraps; TextOrTerm builds on it and
 * remembers the misses it has reported. Text is taken as UTF-8, and line lengths count code
 * points, not bytes.
 */
#include "platform/localization/Localization.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileAccess.h"

namespace platform {
namespace {

// Length in bytes from a UTF-8 lead byte: 0xE4 gives 3. A stray continuation byte (0x80 to 0xBF)
// counts as a character of its own, so CodePoints always moves on.
std::size_t CodePointLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

std::vector<std::string_view> CodePoints(std::string_view text) {
    std::vector<std::string_view> points;
    for (std::size_t i = 0; i < text.size();) {
        // The min keeps a sequence that is cut off at the end of the text within it.
        const std::size_t length =
            std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        points.push_back(text.substr(i, length));
        i += length;
    }
    return points;
}

// `limit` must be at least 1, or the loop would make no progress; Translate wraps only for
// positive limits. With limit 7, "hello world" breaks at the space at index 5 into "hello" and
// "world"; with limit 4, "abcdef" has no space and becomes "abcd" and "ef".
void AppendWrapped(std::string_view line, std::size_t limit, std::string& out) {
    std::vector<std::string_view> points = CodePoints(line);
    std::size_t start = 0;
    while (points.size() - start > limit) {
        // Break at the last space that keeps the line within the limit; the space goes.
        std::size_t cut = limit;
        std::size_t skip = 0;
        // Starts one past the limit, since a space there leaves a line of exactly `limit`
        // characters, and stops before `start`, so that `cut` is at least 1.
        for (std::size_t i = start + limit; i > start; --i) {
            if (points[i] == " ") {
                cut = i - start;
                skip = 1;
                break;
            }
        }
        for (std::size_t i = start; i < start + cut; ++i) {
            out += points[i];
        }
        out += '\n';
        start += cut + skip;
    }
    for (std::size_t i = start; i < points.size(); ++i) {
        out += points[i];
    }
}

std::string Wrap(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find('\n', begin);
        AppendWrapped(text.substr(begin, end - begin), limit, out);
        if (end == std::string_view::npos) {
            return out;
        }
        out += '\n';
        begin = end + 1;
    }
}

// Copies the text before each placeholder, then its value, in one pass: inserted values are not
// searched for placeholders themselves. An opening brace without a closing one ends the loop, and
// the rest is copied as written.
std::string ApplyParameters(std::string_view text,
                            const std::map<std::string, std::string, std::less<>>& values) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t open = text.find('{', i);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            break;
        }
        out += text.substr(i, open - i);
        const auto value = values.find(text.substr(open + 1, close - open - 1));
        out += value != values.end() ? std::string_view(value->second) : text.substr(open, close - open + 1);
        i = close + 1;
    }
    out += text.substr(std::min(i, text.size()));
    return out;
}

}  // namespace

Localization::Localization() : current_(ChooseLanguage({}, {})) {}

std::filesystem::path Localization::DefaultFile() {
    return DataFolders::ApplicationDataFolder() / "localization" / "terms.json";
}

Result<Localization> Localization::LoadFile(const std::filesystem::path& file) {
    const Result<std::string> read = FileAccess::ReadText(file);
    if (!read) {
        return read.error();
    }
    return Parse(*read, file.string());
}

Result<Localization> Localization::Parse(std::string_view text, std::string_view sourceName) {
    const std::string source(sourceName);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_object()) {
        return Error(root.is_discarded() ? Error::Kind::Malformed : Error::Kind::WrongType,
                     "terms file " + source + " is not a JSON object of terms", source);
    }
    // The fresh object starts in the locale's language, so a choice made on an earlier object has
    // to be set again.
    Localization localization;
    localization.source_ = source;
    for (const auto& [term, texts] : root.items()) {
        const std::string where = "terms file " + source + " term \"" + term + "\"";
        if (!texts.is_object()) {
            return Error(Error::Kind::WrongType, where + " is not an object of language codes to texts",
                         source, term);
        }
        Texts& slot = localization.terms_[term];
        for (const auto& [code, value] : texts.items()) {
            const std::string field = term + "." + code;
            // LanguageFromCode alone would also take "cn" or "EN-us"; the file's keys must be
            // exact.
            const auto language = code == "zh" || code == "en" ? LanguageFromCode(code) : std::nullopt;
            if (!language) {
                return Error(Error::Kind::WrongType,
                             where + " has the language \"" + code + "\"; only \"zh\" and \"en\" are offered",
                             source, field);
            }
            if (!value.is_string()) {
                return Error(Error::Kind::WrongType, where + " language \"" + code + "\" is not text", source,
                             field);
            }
            // The enum's value is the index: Chinese 0, English 1. A third language needs a larger
            // Texts.
            slot[static_cast<std::size_t>(*language)] = value.get<std::string>();
        }
    }
    return localization;
}

std::optional<std::string> Localization::Translate(std::string_view term,
                                                   const TranslateOptions& options) const {
    const auto found = terms_.find(term);
    if (found == terms_.end()) {
        return std::nullopt;
    }
    const auto& text = found->second[static_cast<std::size_t>(options.language.value_or(current_))];
    if (!text) {
        return std::nullopt;
    }
    // Placeholders go first so that the wrap measures the inserted values too.
    std::string shaped = options.parameters.empty() ? *text : ApplyParameters(*text, options.parameters);
    if (options.maxLineLength > 0) {
        shaped = Wrap(shaped, static_cast<std::size_t>(options.maxLineLength));
    }
    return shaped;
}

std::string Localization::TextOrTerm(std::string_view term, const TranslateOptions& options) const {
    if (std::optional<std::string> text = Translate(term, options)) return *std::move(text);
    const std::string code(LanguageCode(options.language.value_or(current_)));
    const std::string miss = std::string(term) + "." + code;
    // insert tells whether the key, such as "Lang.en", is new, so a screen that asks again and
    // again logs it once.
    if (reportedMisses_.insert(miss).second) {
        Log::Error("terms file " + (source_.empty() ? std::string("(none loaded)") : source_) + " has no " +
                       code + " text for term \"" + std::string(term) +
                       "\": the screen shows the term itself",
                   "Localization");
    }
    return std::string(term);
}

}  // namespace platform
