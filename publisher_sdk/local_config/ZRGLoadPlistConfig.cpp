#include "publisher_sdk/local_config/ZRGLoadPlistConfig.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "platform/formats/PlistReader.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"
#include "platform/storage/FileAccess.h"
#include "publisher_sdk/local_config/ZRGFolderBounds.h"

namespace zrg {
namespace {

constexpr std::string_view kLogContext = "local_config";

struct PathParts {
    std::string dataPath = platform::DataFolders::ApplicationDataFolder().string();
    std::string folder = "/zrg_ios/";
    std::string separator = "/";
    std::string extension = ".plist";
};

// Taken from the data folder on first use and kept for the process.
const PathParts& Parts() {
    static const PathParts parts;
    return parts;
}

// A name that stays one entry of its folder: no separator, no way up, no end of text.
bool IsPlainName(std::string_view name) {
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

PrefValue Narrowed(const platform::PlistValue& value) {
    return std::visit(
        [](const auto& held) -> PrefValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(held)>, double>) {
                return static_cast<float>(held);
            } else {
                return held;
            }
        },
        value.Get());
}

}  // namespace

PrefPairs ZRGLoadPlistConfig::GetZanroConfig(std::string_view _configFile, std::string_view region) {
    for (const auto& [argument, name] :
         {std::pair{"region", region}, std::pair{"_configFile", _configFile}}) {
        if (!IsPlainName(name)) {
            platform::Log::Error("plist configuration " + std::string(argument) + " \"" + std::string(name) +
                                     "\" is not a plain name (no '/', '\\' or \"..\"); nothing loaded",
                                 kLogContext);
            return {};
        }
    }
    const PathParts& parts = Parts();
    const std::string folder = parts.dataPath + parts.folder;
    const std::string path =
        folder + std::string(region) + parts.separator + std::string(_configFile) + parts.extension;
    if (!ZRGFolderBounds::Holds(folder, path)) {
        platform::Log::Error("plist configuration " + path + " lies outside its folder " + folder +
                                 " (a link leads out of it); nothing loaded",
                             kLogContext);
        return {};
    }
    return GetAllFromPlist(path);
}

PrefPairs ZRGLoadPlistConfig::GetAllFromPlist(const std::string& _configPath) {
    if (!platform::FileAccess::Exists(_configPath)) {
        platform::Log::Error(_configPath + " not found!", kLogContext);
        return {};
    }
    const platform::Result<platform::PlistDictionary> read = platform::PlistReader::ReadFile(_configPath);
    if (!read) {
        platform::Log::Error(read.error().message, kLogContext);
        return {};
    }
    PrefPairs pairs;
    pairs.reserve(read->size());
    for (const auto& [key, value] : *read) pairs.push_back({key, Narrowed(value)});
    return pairs;
}

}  // namespace zrg
