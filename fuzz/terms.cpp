// The terms file, and a translation of a term in each language with the shaping options.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/localization/Localization.h"
#include "platform/log/Log.h"

// The fuzzer calls this once before the first input, so the messages that malformed files cause
// stay off for the whole session.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::Result<platform::Localization> terms = platform::Localization::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "terms.json");
    // Text that does not parse ends the run here, because there are no terms to translate.
    if (!terms) return 0;
    for (const platform::Language language : {platform::Language::Chinese, platform::Language::English}) {
        platform::TranslateOptions options;
        options.language = language;
        // The line limit and the parameter apply together, so wrapping also runs over substituted
        // text.
        options.maxLineLength = 7;
        options.parameters = {{"level", "12"}};
        (void)terms->Translate("Lang", options);
        (void)terms->Translate("LevelText", options);
    }
    return 0;
}
