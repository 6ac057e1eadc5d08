#pragma once

#include <string>

#include "platform/core/Component.h"
#include "publisher_sdk/enums/ZRGEnums.h"
#include "publisher_sdk/local_config/PrefPair.h"

namespace zrg {

/// Loads the SDK's properties configuration of a distribution channel from the application's
/// data folder: zrg_conf/gp/settings/zanro.props for GooglePlay, zrg_conf/cn/settings/zanro.props
/// for every other channel. A scene component only by kind: its operations are static.
class ZRGLoadPropertiesConfig final : public platform::Component {
public:
    /// The pairs of the channel's file; empty when it is missing, unreadable or has no entry.
    static PrefPairs GetZanroConfig(AppChannel _appChannel);
    /// The pairs of the file at `_configPath` below the application's data folder; a path that
    /// leads out of that folder (by "..", or by a link) is not read: an error line, no pairs.
    static PrefPairs GetAllFromProperties(const std::string& _configPath);
};

}  // namespace zrg
