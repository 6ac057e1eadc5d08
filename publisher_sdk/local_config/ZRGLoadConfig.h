#pragma once

#include <string>
#include <string_view>

#include "publisher_sdk/enums/ZRGEnums.h"
#include "publisher_sdk/local_config/PrefPair.h"

namespace zrg {

/// Reads the SDK's properties configuration of a channel, fills StaticStringsKey with the
/// values of the keys it recognises (ConfigKeys, in any letter case) and answers look-ups.
/// Main thread only.
class ZRGLoadConfig {
public:
    /// Loads the configuration of channel GW002 into StaticStringsKey.
    static void LoadSDKConfig();
    /// The value of exactly `_key` (letter case counts) in the channel's configuration, which
    /// is read again (and StaticStringsKey refilled) on every call; empty when absent.
    static std::string GetConfigByKey(std::string_view _key, AppChannel _appChannel);
    /// The iOS form of the loader: it answers no pairs, and on this platform loads nothing.
    static void ParseiOSConfig();

private:
    static PrefPairs ParseAndroidConfig();
    static PrefPairs ParseAndroidConfig(AppChannel _appChannel);
    static void ParseConfigsInner(const PrefPairs& _configs);
    static void ParseiOSConfigInner();
};

}  // namespace zrg
