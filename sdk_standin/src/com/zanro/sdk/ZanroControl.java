package com.zanro.sdk;

import java.lang.reflect.Proxy;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.ScheduledThreadPoolExecutor;
import java.util.concurrent.TimeUnit;

/**
 * Steers the stand-in SDK for tests and the desktop program: outcomes, delays, channel,
 * configuration values and readiness answers; triggers the reports the SDK makes by itself; and
 * keeps the text of every call that reached {@link ZanroService}, in order.
 */
public final class ZanroControl {
    /** How a rewarded show is answered. */
    public enum RewardOutcome { GRANTED, NOT_GRANTED, CANNOT_SHOW }

    /** How an interstitial or video show is answered. */
    public enum AdvertOutcome { CLOSED, SHOW_FAIL }

    /** The listeners the SDK last received, one per kind. */
    static final class Listeners {
        volatile ZanroInitFocusListener focus;
        volatile ZanroAdvertListener banner;
        volatile ZanroAdvertListener interstitial;
        volatile ZanroAdvertListener video;
        volatile ZanroRewardAdvertListener reward;
        volatile ZanroCallListener common;
        volatile Object userSource;
        volatile ZanroFunctionKeysSwitchListener functionSwitch;
    }

    private static final ScheduledThreadPoolExecutor LISTENER_THREAD = new ScheduledThreadPoolExecutor(1, task -> {
        Thread thread = new Thread(task, "zanro-listener");
        thread.setDaemon(true);
        return thread;
    });

    private static final Object LOCK = new Object();
    private static final List<String> calls = new ArrayList<>();
    private static final List<String> listenerFailures = new ArrayList<>();
    private static final Map<String, String> config = new HashMap<>();
    private static final Map<String, Boolean> readiness = new HashMap<>();
    private static int pendingAnswers;
    private static volatile Listeners listeners = new Listeners();
    private static volatile boolean initSucceeds = true;
    private static volatile long initDelayMillis = 100;
    private static volatile long showDelayMillis = 50;
    private static volatile RewardOutcome rewardOutcome = RewardOutcome.GRANTED;
    private static volatile AdvertOutcome advertOutcome = AdvertOutcome.CLOSED;
    private static volatile int showFailCode = 58;
    private static volatile String channel = "GooglePlay";

    private ZanroControl() {}

    /** Back to the state of a fresh process: defaults, no listeners, no recorded calls. */
    public static void reset() {
        awaitIdle(5000);
        synchronized (LOCK) {
            calls.clear();
            listenerFailures.clear();
            config.clear();
            readiness.clear();
        }
        listeners = new Listeners();
        initSucceeds = true;
        initDelayMillis = 100;
        showDelayMillis = 50;
        rewardOutcome = RewardOutcome.GRANTED;
        advertOutcome = AdvertOutcome.CLOSED;
        showFailCode = 58;
        channel = "GooglePlay";
    }

    // Outcomes and answers.

    public static void setInitOutcome(boolean succeeds) { initSucceeds = succeeds; }
    /** Milliseconds between an init call and its answer. [Limit: >= 0] */
    public static void setInitDelayMillis(long millis) { initDelayMillis = Math.max(0, millis); }
    /** Milliseconds between a show call and its first report. [Limit: >= 0] */
    public static void setShowDelayMillis(long millis) { showDelayMillis = Math.max(0, millis); }
    /** "GRANTED", "NOT_GRANTED" or "CANNOT_SHOW". */
    public static void setRewardOutcome(String outcome) { rewardOutcome = RewardOutcome.valueOf(outcome); }
    /** "CLOSED" or "SHOW_FAIL"; a failure reports {@code failCode} (57, 58 or 59 in the SDK). */
    public static void setAdvertOutcome(String outcome, int failCode) {
        advertOutcome = AdvertOutcome.valueOf(outcome);
        showFailCode = failCode;
    }
    public static void setChannel(String text) { channel = text; }

    /** The value the configuration getters answer for {@code key}; null removes it. */
    public static void setConfigValue(String key, String value) {
        synchronized (LOCK) {
            if (value == null) config.remove(key); else config.put(key, value);
        }
    }

    /** What the readiness query named {@code method} answers (true until set). */
    public static void setReady(String method, boolean ready) {
        synchronized (LOCK) {
            readiness.put(method, ready);
        }
    }

    // Reports the SDK makes by itself, on its listener thread.

    /** Focus loss, reported by onPause, or by pauseGame when {@code asPauseGame}. */
    public static void loseFocus(boolean asPauseGame) {
        ZanroInitFocusListener focus = listeners.focus;
        if (focus != null) later(0, asPauseGame ? focus::pauseGame : focus::onPause);
    }

    /** Focus return, reported by onResume, or by resumeGame when {@code asResumeGame}. */
    public static void returnFocus(boolean asResumeGame) {
        ZanroInitFocusListener focus = listeners.focus;
        if (focus != null) later(0, asResumeGame ? focus::resumeGame : focus::onResume);
    }

    public static void reportCommon(int code, String msg) {
        ZanroCallListener common = listeners.common;
        if (common != null) later(0, () -> common.onCall(code, msg));
    }

    /**
     * The same general result from {@code threads} threads released together, as an SDK whose
     * workers answer at once; returns when every thread has reported. What a report throws is
     * kept as a listener failure.
     */
    public static void reportCommonAtOnce(int threads, int code, String msg) throws InterruptedException {
        ZanroCallListener common = listeners.common;
        if (common == null) return;
        CountDownLatch start = new CountDownLatch(1);
        List<Thread> reporters = new ArrayList<>();
        for (int i = 0; i < threads; ++i) {
            Thread reporter = new Thread(() -> {
                try {
                    start.await();
                    common.onCall(code, msg);
                } catch (Throwable failure) {
                    synchronized (LOCK) {
                        listenerFailures.add(failure.toString());
                    }
                }
            }, "zanro-reporter-" + i);
            reporter.start();
            reporters.add(reporter);
        }
        start.countDown();
        for (Thread reporter : reporters) reporter.join();
    }

    /** Goes to the user-source listener registered last, with the campaign if it takes one. */
    public static void reportUserSource(boolean isOrganic, String userSource, String campaignName) {
        Object listener = listeners.userSource;
        if (listener instanceof ZanroUserSourceCampaignListener) {
            later(0, () -> ((ZanroUserSourceCampaignListener) listener).onResult(isOrganic, userSource, campaignName));
        } else if (listener instanceof ZanroUserSourceListener) {
            later(0, () -> ((ZanroUserSourceListener) listener).onResult(isOrganic, userSource));
        }
    }

    public static void reportFunctionSwitch(String functionKey, boolean functionSwitch) {
        ZanroFunctionKeysSwitchListener listener = listeners.functionSwitch;
        if (listener != null) later(0, () -> listener.onFunctionSwitchResult(functionKey, functionSwitch));
    }

    /** Waits until every answer already scheduled has been delivered; false on time-out. */
    public static boolean awaitIdle(long timeoutMillis) {
        long deadline = System.nanoTime() + TimeUnit.MILLISECONDS.toNanos(timeoutMillis);
        synchronized (LOCK) {
            while (pendingAnswers > 0) {
                long left = TimeUnit.NANOSECONDS.toMillis(deadline - System.nanoTime());
                if (left <= 0) return false;
                try {
                    LOCK.wait(left);
                } catch (InterruptedException interrupted) {
                    Thread.currentThread().interrupt();
                    return false;
                }
            }
        }
        return true;
    }

    /**
     * Drops every answer not yet begun, as a phone drops them with a process that ends, then
     * waits for the one being delivered, if any; false on time-out.
     */
    public static boolean dropPending(long timeoutMillis) {
        int dropped = 0;
        for (Runnable answer : LISTENER_THREAD.getQueue().toArray(new Runnable[0])) {
            if (LISTENER_THREAD.remove(answer)) ++dropped;
        }
        synchronized (LOCK) {
            pendingAnswers -= dropped;
            LOCK.notifyAll();
        }
        return awaitIdle(timeoutMillis);
    }

    // What crossed.

    /** Every call that reached the SDK, in order, as name(arguments); see README.md for the form. */
    public static List<String> calls() {
        synchronized (LOCK) {
            return new ArrayList<>(calls);
        }
    }

    public static void clearCalls() {
        synchronized (LOCK) {
            calls.clear();
        }
    }

    /** What each failing listener call threw, as the throwable's text, in order. */
    public static List<String> listenerFailures() {
        synchronized (LOCK) {
            return new ArrayList<>(listenerFailures);
        }
    }

    // Used by ZanroService.

    static Listeners listeners() { return listeners; }

    static void record(String method, Object... args) {
        StringBuilder text = new StringBuilder(method).append('(');
        for (int i = 0; i < args.length; ++i) {
            if (i > 0) text.append(", ");
            text.append(format(args[i]));
        }
        String call = text.append(')').toString();
        synchronized (LOCK) {
            calls.add(call);
        }
    }

    static boolean readiness(String method) {
        record(method);
        synchronized (LOCK) {
            return readiness.getOrDefault(method, true);
        }
    }

    static String configValue(String key) {
        synchronized (LOCK) {
            return config.get(key);
        }
    }

    static String channel() { return channel; }

    static void answerInit(ZanroInitFocusListener listener) {
        if (listener == null) return;
        boolean succeeds = initSucceeds;
        later(initDelayMillis, succeeds ? listener::onInitSuccess : listener::onInitFail);
    }

    static void answerRewardShow() {
        ZanroRewardAdvertListener listener = listeners.reward;
        if (listener == null) return;
        switch (rewardOutcome) {
            case GRANTED:
                later(showDelayMillis, listener::onShow, () -> listener.onReward("reward granted", 0, true), listener::onClosed);
                break;
            case NOT_GRANTED:
                later(showDelayMillis, listener::onShow, () -> listener.onReward("reward not granted", 1, false),
                        listener::onClosed);
                break;
            case CANNOT_SHOW:
                later(showDelayMillis, () -> listener.onShowFail(58, "no rewarded advert is ready"));
                break;
        }
    }

    static void answerAdvertShow(ZanroAdvertListener listener) {
        if (listener == null) return;
        if (advertOutcome == AdvertOutcome.CLOSED) {
            later(showDelayMillis, listener::onShow, listener::onClosed);
        } else {
            int code = showFailCode;
            later(showDelayMillis, () -> listener.onShowFail(code, "the advert cannot be shown"));
        }
    }

    /** Runs the reports one after another on the listener thread; a throwing one is kept. */
    private static void later(long delayMillis, Runnable... reports) {
        synchronized (LOCK) {
            ++pendingAnswers;
        }
        LISTENER_THREAD.schedule(() -> {
            try {
                for (Runnable report : reports) {
                    try {
                        report.run();
                    } catch (Throwable failure) {
                        synchronized (LOCK) {
                            listenerFailures.add(failure.toString());
                        }
                    }
                }
            } finally {
                synchronized (LOCK) {
                    --pendingAnswers;
                    LOCK.notifyAll();
                }
            }
        }, delayMillis, TimeUnit.MILLISECONDS);
    }

    /** Texts quoted, longs with L, floats with f, maps by key order, listeners by interface. */
    private static String format(Object value) {
        if (value == null) return "null";
        if (value instanceof String) return '"' + (String) value + '"';
        if (value instanceof Long) return value + "L";
        if (value instanceof Float) return value + "f";
        if (value instanceof Map) {
            StringBuilder text = new StringBuilder("{");
            for (Map.Entry<?, ?> entry : new TreeMap<Object, Object>((Map<?, ?>) value).entrySet()) {
                if (text.length() > 1) text.append(", ");
                text.append(format(entry.getKey())).append('=').append(format(entry.getValue()));
            }
            return text.append('}').toString();
        }
        if (Proxy.isProxyClass(value.getClass()) && value.getClass().getInterfaces().length == 1) {
            return '<' + value.getClass().getInterfaces()[0].getSimpleName() + '>';
        }
        return value.toString();
    }
}
