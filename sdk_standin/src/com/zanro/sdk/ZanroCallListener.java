package com.zanro.sdk;

/** Hears the SDK's general results, such as the arrival of the remote configuration. */
public interface ZanroCallListener {
    void onCall(int code, String msg);
}
