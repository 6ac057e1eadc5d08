package com.zanro.sdk;

/** Hears the events of one banner, interstitial or video advert. */
public interface ZanroAdvertListener {
    void onLoaded();
    void onLoadFail(int code, String msg);
    void onShow();
    void onShowFail(int code, String msg);
    void onClicked();
    void onSkip();
    void onClosed();
}
