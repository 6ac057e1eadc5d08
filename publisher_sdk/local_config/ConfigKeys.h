#pragma once

namespace zrg {

/// The SDK's configuration key names, as they appear in its configuration files.
class ConfigKeys {
public:
    static constexpr const char* AppName = "app_name";
    static constexpr const char* PackageName = "package_name";
    static constexpr const char* UmAppKey = "um_app_key";
    static constexpr const char* Channel = "channel";
    static constexpr const char* GaKey = "ga_key";
    static constexpr const char* GaSecretKey = "ga_secretkey";
    static constexpr const char* TenjinApiKey = "tenjin_api_key";
    static constexpr const char* AdmobId = "admob_id";
    static constexpr const char* AdAppId = "ad_appid";
    static constexpr const char* AdAppKey = "ad_appkey";
    static constexpr const char* AdInterstitialId = "ad_interstital_id";
    static constexpr const char* AdRewardId = "ad_reward_id";
    static constexpr const char* AdSplashId = "ad_splash_id";
    static constexpr const char* AdTemplateNativeId = "ad_templete_natvie_id";
    static constexpr const char* AdRenderNativeId = "ad_render_native_id";
    static constexpr const char* AdBannerId = "ad_banner_id";
    static constexpr const char* AdNativeBannerId = "ad_native_banner_id";
    static constexpr const char* AdNativeSplashId = "ad_native_splash_id";
    static constexpr const char* ZraAge = "zra_age";
    static constexpr const char* ZraTheme = "zra_theme";
    static constexpr const char* ZraUrlPrivacy = "zra_url_privacy";
    static constexpr const char* ZraUrlAgreement = "zra_url_agreement";
    static constexpr const char* ZraUrlMoregame = "zra_url_moregame";
};

}  // namespace zrg
