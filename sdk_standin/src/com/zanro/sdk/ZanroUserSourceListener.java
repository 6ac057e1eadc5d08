package com.zanro.sdk;

/** Hears where the user came from. */
public interface ZanroUserSourceListener {
    void onResult(boolean isOrganic, String userSource);
}
