#include "publisher_sdk/local_config/ZRGLoadConfig.h"

#include <array>
#include <cctype>
#include <utility>

#include "publisher_sdk/local_config/ConfigKeys.h"
#include "publisher_sdk/local_config/StaticStringsKey.h"
#include "publisher_sdk/local_config/ZRGLoadPropertiesConfig.h"
#include "publisher_sdk/native/ZRGDebugger.h"

namespace zrg {
namespace {

using Keys = ConfigKeys;
using Slots = StaticStringsKey;

// The recognised key names, each with the slot it fills; the two native-advert ids share one.
const std::array<std::pair<const char*, std::string*>, 23> kKeySlots{{
    {Keys::AppName, &Slots::ConfigValue1},
    {Keys::PackageName, &Slots::ConfigValue2},
    {Keys::UmAppKey, &Slots::ConfigValue3},
    {Keys::Channel, &Slots::ConfigValue4},
    {Keys::GaKey, &Slots::ConfigValue5},
    {Keys::GaSecretKey, &Slots::ConfigValue6},
    {Keys::TenjinApiKey, &Slots::ConfigValue7},
    {Keys::AdmobId, &Slots::ConfigValue8},
    {Keys::AdAppId, &Slots::ConfigValue9},
    {Keys::AdAppKey, &Slots::ConfigValue10},
    {Keys::AdInterstitialId, &Slots::ConfigValue11},
    {Keys::AdRewardId, &Slots::ConfigValue12},
    {Keys::AdSplashId, &Slots::ConfigValue13},
    {Keys::AdTemplateNativeId, &Slots::ConfigValue14},
    {Keys::AdRenderNativeId, &Slots::ConfigValue14},
    {Keys::AdBannerId, &Slots::ConfigValue15},
    {Keys::AdNativeBannerId, &Slots::ConfigValue16},
    {Keys::AdNativeSplashId, &Slots::ConfigValue17},
    {Keys::ZraAge, &Slots::ConfigValue18},
    {Keys::ZraTheme, &Slots::ConfigValue19},
    {Keys::ZraUrlPrivacy, &Slots::ConfigValue20},
    {Keys::ZraUrlAgreement, &Slots::ConfigValue21},
    {Keys::ZraUrlMoregame, &Slots::ConfigValue22},
}};

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

void ZRGLoadConfig::LoadSDKConfig() { ParseAndroidConfig(); }

std::string ZRGLoadConfig::GetConfigByKey(std::string_view _key, AppChannel _appChannel) {
    for (const PrefPair& pair : ParseAndroidConfig(_appChannel))
        if (pair.Key == _key) return pair.ValueText();
    return "";
}

PrefPairs ZRGLoadConfig::ParseAndroidConfig() { return ParseAndroidConfig(AppChannel::GW002); }

PrefPairs ZRGLoadConfig::ParseAndroidConfig(AppChannel _appChannel) {
    PrefPairs configs = ZRGLoadPropertiesConfig::GetZanroConfig(_appChannel);
    ParseConfigsInner(configs);
    return configs;
}

void ZRGLoadConfig::ParseiOSConfig() { ParseiOSConfigInner(); }

// An iOS build reads its configuration through its own SDK; on this platform there is nothing to
// read, so the iOS forms load nothing and leave StaticStringsKey as it is.
void ZRGLoadConfig::ParseiOSConfigInner() {}

void ZRGLoadConfig::ParseConfigsInner(const PrefPairs& _configs) {
    ZRGDebugger::LogDebug("ParseConfigsInner: matching the config keys");
    for (const PrefPair& pair : _configs) {
        const std::string value = pair.ValueText();
        const std::string key = LowerCase(pair.Key);
        for (const auto& [name, slot] : kKeySlots) {
            if (key != LowerCase(name)) continue;
            *slot = value;
            ZRGDebugger::LogDebug(pair.Key + " ----> " + value);
            break;
        }
    }
    ZRGDebugger::LogDebug("ParseConfigsInner: the config keys are set");
}

}  // namespace zrg
