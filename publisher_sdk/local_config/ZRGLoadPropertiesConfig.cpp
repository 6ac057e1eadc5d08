#include "publisher_sdk/local_config/ZRGLoadPropertiesConfig.h"

#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"
#include "publisher_sdk/local_config/ZRGFolderBounds.h"
#include "publisher_sdk/local_config/ZRGProperties.h"
#include "publisher_sdk/native/ZRGDebugger.h"

namespace zrg {
namespace {

constexpr std::string_view kLogContext = "local_config";

struct PathParts {
    std::string root = platform::DataFolders::ApplicationDataFolder().string() + "/";
    std::string folder = "zrg_conf";
    std::string googlePlay = "/gp";
    std::string otherChannels = "/cn";
    std::string platformFolder = "/settings/";
    std::string fileName = "zanro.props";
};

// Taken from the data folder on first use and kept for the process.
const PathParts& Parts() {
    static const PathParts parts;
    return parts;
}

}  // namespace

PrefPairs ZRGLoadPropertiesConfig::GetZanroConfig(AppChannel _appChannel) {
    const PathParts& parts = Parts();
    const std::string& channel =
        _appChannel == AppChannel::GooglePlay ? parts.googlePlay : parts.otherChannels;
    return GetAllFromProperties(parts.folder + channel + parts.platformFolder + parts.fileName);
}

PrefPairs ZRGLoadPropertiesConfig::GetAllFromProperties(const std::string& _configPath) {
    const std::string fullPath = Parts().root + _configPath;
    ZRGDebugger::LogDebug("Loading SDK properties from " + fullPath + ", relative path: " + _configPath);
    if (!ZRGFolderBounds::Holds(Parts().root, fullPath)) {
        platform::Log::Error("properties file " + fullPath + " lies outside the configuration folder " +
                                 Parts().root + "; nothing loaded",
                             kLogContext);
        return {};
    }
    const platform::Result<ZRGProperties::Table> table = ZRGProperties::Load(fullPath);
    // The file is optional; one that is there but cannot be read is worth a warning.
    if (!table && table.error().kind != platform::Error::Kind::Missing)
        platform::Log::Warning(table.error().message, kLogContext);
    if (!table || table->empty()) {
        ZRGDebugger::LogDebug("properties not loaded: " + fullPath);
        return {};
    }
    PrefPairs pairs;
    pairs.reserve(table->size());
    for (const auto& [key, value] : *table) pairs.push_back({key, value});
    return pairs;
}

}  // namespace zrg
