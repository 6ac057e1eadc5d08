#pragma once

#include <string>
#include <string_view>

#include "publisher_sdk/local_config/PrefPair.h"

namespace zrg {

/// Loads an SDK plist configuration from the application's data folder:
/// zrg_ios/<region>/<file>.plist.
class ZRGLoadPlistConfig {
public:
    /// The pairs of `_configFile` of `region`. Both name one folder entry: a name with a path
    /// separator or "..", or a link on the way that leads out of zrg_ios, is refused with an
    /// error in the log, and nothing is loaded.
    static PrefPairs GetZanroConfig(std::string_view _configFile, std::string_view region);
    /// The root dictionary's entries in the file's order, reals narrowed to float. Empty, with
    /// an error in the log, when the file is missing, unreadable or its root is no dictionary.
    static PrefPairs GetAllFromPlist(const std::string& _configPath);
};

}  // namespace zrg
