#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/formats/PlistValue.h"

namespace zrg {

/// A configuration value: text (all a properties file holds) or what a plist entry holds,
/// its reals narrowed to single precision.
using PrefValue = std::variant<std::string, std::int64_t, std::uint64_t, float, bool, platform::PlistDate,
                               platform::PlistData, platform::PlistArray, platform::PlistDictionary>;

/// One key and value of a local configuration file.
struct PrefPair {
    std::string Key;
    PrefValue Value;

    /// Texts as they are, integers in decimal, reals in their shortest exact form, flags as
    /// "True" / "False". Dates, data, lists and dictionaries have no text form: empty.
    std::string ValueText() const;
};

/// What a loader read, in the file's order; empty when nothing was loaded.
using PrefPairs = std::vector<PrefPair>;

}  // namespace zrg
