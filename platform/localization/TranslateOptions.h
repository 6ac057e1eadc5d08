#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/localization/Language.h"

namespace platform {

/// How Localization::Translate shapes a term's text. The defaults give the text as written,
/// in the current language. Both offered languages run left to right, so there is no
/// right-to-left fixing or digit shaping to ask for.
struct TranslateOptions {
    /// Longest line in characters (code points); longer lines break at their last space, or
    /// within a word that alone is longer. [Limit: >= 0; 0 = no limit]
    int maxLineLength = 0;
    /// Replaces each `{name}` in the text by the value of `name`; placeholders without a value,
    /// and all of them when this is empty, stay as written.
    std::map<std::string, std::string, std::less<>> parameters;
    /// The language to translate into instead of the current one.
    std::optional<Language> language;
};

}  // namespace platform
