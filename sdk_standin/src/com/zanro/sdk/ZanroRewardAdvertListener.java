package com.zanro.sdk;

/** Hears the events of a rewarded advert, the reward included. */
public interface ZanroRewardAdvertListener {
    void onLoaded();
    void onLoadFail(int code, String msg);
    void onShow();
    void onShowFail(int code, String msg);
    void onReward(String msg, int code, boolean isReward);
    void onClicked();
    void onSkip();
    void onClosed();
}
