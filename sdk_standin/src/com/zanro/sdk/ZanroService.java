package com.zanro.sdk;

import java.util.Map;

/**
 * The SDK's entry: one object per process, reached by {@link #getInstance}. Every call is recorded
 * by {@link ZanroControl}; answers to listeners come later on the SDK's listener thread, with the
 * outcomes and delays the control sets. Queries answer at once on the calling thread.
 */
public final class ZanroService {
    private static final ZanroService INSTANCE = new ZanroService();

    private ZanroService() {}

    public static ZanroService getInstance() {
        ZanroControl.record("getInstance");
        return INSTANCE;
    }

    // Start-up and listener registration.

    public void init(ZanroInitFocusListener listener) {
        ZanroControl.record("init", listener);
        ZanroControl.listeners().focus = listener;
        ZanroControl.answerInit(listener);
    }

    public void setWrapperVersions(String engine, String version) { ZanroControl.record("setWrapperVersions", engine, version); }

    public void setBannerAdCallback(ZanroAdvertListener listener) {
        ZanroControl.record("setBannerAdCallback", listener);
        ZanroControl.listeners().banner = listener;
    }

    public void setInterstitalAdCallback(ZanroAdvertListener listener) {
        ZanroControl.record("setInterstitalAdCallback", listener);
        ZanroControl.listeners().interstitial = listener;
    }

    public void setVideoAdCallback(ZanroAdvertListener listener) {
        ZanroControl.record("setVideoAdCallback", listener);
        ZanroControl.listeners().video = listener;
    }

    public void setRewardAdCallback(ZanroRewardAdvertListener listener) {
        ZanroControl.record("setRewardAdCallback", listener);
        ZanroControl.listeners().reward = listener;
    }

    public void setSdkCallback(ZanroCallListener listener) {
        ZanroControl.record("setSdkCallback", listener);
        ZanroControl.listeners().common = listener;
    }

    public void setUserSource(ZanroUserSourceListener listener) {
        ZanroControl.record("setUserSource", listener);
        ZanroControl.listeners().userSource = listener;
    }

    public void setUserSource(ZanroUserSourceCampaignListener listener) {
        ZanroControl.record("setUserSource", listener);
        ZanroControl.listeners().userSource = listener;
    }

    public void setFunctionSwitchKeys(String joinedKeys, ZanroFunctionKeysSwitchListener listener) {
        ZanroControl.record("setFunctionSwitchKeys", joinedKeys, listener);
        ZanroControl.listeners().functionSwitch = listener;
    }

    public void setLogEnable(boolean enable) { ZanroControl.record("setLogEnable", enable); }

    public void setShowSdkToastState(boolean useSdkToast) { ZanroControl.record("setShowSdkToastState", useSdkToast); }

    // Adverts.

    public void showRewardAd(String placement, int itemCount) {
        ZanroControl.record("showRewardAd", placement, itemCount);
        ZanroControl.answerRewardShow();
    }

    public void showRewardAd(String placement, int itemCount, Map<?, ?> extraEvent) {
        ZanroControl.record("showRewardAd", placement, itemCount, extraEvent);
        ZanroControl.answerRewardShow();
    }

    public void showVideoAd(String placement, int itemCount) {
        ZanroControl.record("showVideoAd", placement, itemCount);
        ZanroControl.answerAdvertShow(ZanroControl.listeners().video);
    }

    public void showInterstitialAd(String placement, int kind) {
        ZanroControl.record("showInterstitialAd", placement, kind);
        ZanroControl.answerAdvertShow(ZanroControl.listeners().interstitial);
    }

    public void showInterstitialAd() {
        ZanroControl.record("showInterstitialAd");
        ZanroControl.answerAdvertShow(ZanroControl.listeners().interstitial);
    }

    public void loadInterstitialAd() { ZanroControl.record("loadInterstitialAd"); }
    public void loadRewardAd() { ZanroControl.record("loadRewardAd"); }
    public void loadVideoAd() { ZanroControl.record("loadVideoAd"); }
    public void showBannerAd(int position) { ZanroControl.record("showBannerAd", position); }
    public void hideBannerAd() { ZanroControl.record("hideBannerAd"); }

    public void showNative(String placement, float x, float y, float width, float height) {
        ZanroControl.record("showNative", placement, x, y, width, height);
    }

    public void hideNative() { ZanroControl.record("hideNative"); }

    // Readiness queries.

    public boolean isRewardAdReady() { return ZanroControl.readiness("isRewardAdReady"); }
    public boolean isInterstitialAdReady() { return ZanroControl.readiness("isInterstitialAdReady"); }
    public boolean isVideoAdReady() { return ZanroControl.readiness("isVideoAdReady"); }
    public boolean isBannerAdReady() { return ZanroControl.readiness("isBannerAdReady"); }
    public boolean isNativeReady() { return ZanroControl.readiness("isNativeReady"); }
    public boolean showPictureCross() { return ZanroControl.readiness("showPictureCross"); }
    public boolean showMoreGameIcon() { return ZanroControl.readiness("showMoreGameIcon"); }
    public void removePictureCross() { ZanroControl.record("removePictureCross"); }
    public void removeMoreGameIcon() { ZanroControl.record("removeMoreGameIcon"); }

    // Configuration and channel.

    public String getConfigString(String key, String defaultValue) {
        ZanroControl.record("getConfigString", key, defaultValue);
        String value = ZanroControl.configValue(key);
        return value != null ? value : defaultValue;
    }

    public int getConfigInt(String key, int defaultValue) {
        ZanroControl.record("getConfigInt", key, defaultValue);
        String value = ZanroControl.configValue(key);
        try {
            return value != null ? Integer.parseInt(value.trim()) : defaultValue;
        } catch (NumberFormatException notANumber) {
            return defaultValue;
        }
    }

    public boolean getConfigBool(String key, boolean defaultValue) {
        ZanroControl.record("getConfigBool", key, defaultValue);
        String value = ZanroControl.configValue(key);
        if (value == null) return defaultValue;
        if (value.equalsIgnoreCase("true")) return true;
        if (value.equalsIgnoreCase("false")) return false;
        return defaultValue;
    }

    public String getChannel() {
        ZanroControl.record("getChannel");
        return ZanroControl.channel();
    }

    // Events and level reports.

    public void onEvent(String name) { ZanroControl.record("onEvent", name); }
    public void onEvent(String name, String key, String value) { ZanroControl.record("onEvent", name, key, value); }

    public void onEvent(String name, String key1, String value1, String key2, String value2) {
        ZanroControl.record("onEvent", name, key1, value1, key2, value2);
    }

    public void onEvent(String name, Map<?, ?> keyValues) { ZanroControl.record("onEvent", name, keyValues); }
    public void levelStart(String levelId) { ZanroControl.record("levelStart", levelId); }
    public void levelEnd(String levelId, int stageResult) { ZanroControl.record("levelEnd", levelId, stageResult); }
    public void logTrackingEvent(int eventType) { ZanroControl.record("logTrackingEvent", eventType); }

    // Device services, pages and notifications.

    public void shake(long value) { ZanroControl.record("shake", value); }
    public void cancelShake() { ZanroControl.record("cancelShake"); }
    public void popupToast(String text) { ZanroControl.record("popupToast", text); }
    public void shareWithText(String text) { ZanroControl.record("shareWithText", text); }
    public void review() { ZanroControl.record("review"); }
    public void openPrivacy() { ZanroControl.record("openPrivacy"); }
    public void openUserTerms() { ZanroControl.record("openUserTerms"); }
    public void showPrivacyPolicy() { ZanroControl.record("showPrivacyPolicy"); }
    public void moreGames() { ZanroControl.record("moreGames"); }
    public void openUrlBrowser(String url) { ZanroControl.record("openUrlBrowser", url); }
    public void openWebUrl(String url) { ZanroControl.record("openWebUrl", url); }
    public void pushMsg() { ZanroControl.record("pushMsg"); }

    public void registNotification(String id, String body, String fireDate, int badge, String title, String subTitle) {
        ZanroControl.record("registNotification", id, body, fireDate, badge, title, subTitle);
    }

    public void removeNotification(String id) { ZanroControl.record("removeNotification", id); }
    public void removeAllNotifications() { ZanroControl.record("removeAllNotifications"); }
}
