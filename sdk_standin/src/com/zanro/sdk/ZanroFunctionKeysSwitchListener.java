package com.zanro.sdk;

/** Hears the remote on/off state of each function key that was asked about. */
public interface ZanroFunctionKeysSwitchListener {
    void onFunctionSwitchResult(String functionKey, boolean functionSwitch);
}
