package com.zanro.sdk;

/** Hears the answer to {@link ZanroService#init} and the app's focus changes. */
public interface ZanroInitFocusListener {
    void onInitSuccess();
    void onInitFail();
    void onPause();
    void pauseGame();
    void onResume();
    void resumeGame();
}
