package probe;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** What the bridge tests call: one method per argument and result kind, overloads, failures. */
public class BridgeProbe {
    private static final BridgeProbe DEFAULT = new BridgeProbe();
    private static volatile Object held;

    public static BridgeProbe getDefault() { return DEFAULT; }
    public static int staticTwice(int value) { return 2 * value; }

    public String describe() { return "nothing"; }
    public String describe(boolean value) { return "boolean:" + value; }
    public String describe(int value) { return "int:" + value; }
    public String describe(long value) { return "long:" + value; }
    public String describe(float value) { return "float:" + value; }
    public String describe(double value) { return "double:" + value; }
    public String describe(String value) { return "String:" + value; }
    public String describe(Object value) { return "Object:" + (value == null ? "null" : value.getClass().getName()); }
    public String describe(Map<?, ?> value) { return "Map:" + new TreeMap<Object, Object>(value); }
    public String describe(List<?> value) { return "List:" + value; }
    public String describe(ProbeListener value) { return "ProbeListener"; }
    public String describe(String text, int whole, long wide, boolean flag) { return text + "," + whole + "," + wide + "," + flag; }

    public String onEvent(String name) { return "1:" + name; }
    public String onEvent(String name, String key, String value) { return "3:" + name + "," + key + "=" + value; }
    public String onEvent(String name, Map<?, ?> values) { return "map:" + name + "," + new TreeMap<Object, Object>(values); }

    public boolean isPositive(int value) { return value > 0; }
    public int length(String text) { return text.length(); }
    public String echo(String text) { return text; }
    public String nullText() { return null; }
    public long wide() { return 1L << 40; }
    public void nothing() {}
    public List<String> makeList(int count) {
        List<String> list = new ArrayList<>();
        for (int i = 0; i < count; ++i) list.add("item" + i);
        return list;
    }
    public void fail(String message) { throw new IllegalStateException(message); }

    /** The code units of a text, as hex, so tests can see exactly what crossed. */
    public static String units(String text) {
        StringBuilder out = new StringBuilder();
        for (char unit : text.toCharArray()) out.append(String.format("%04x ", (int) unit));
        return out.toString().trim();
    }
    public static String fromUnits(String hex) {
        StringBuilder out = new StringBuilder();
        for (String unit : hex.trim().split(" ")) out.append((char) Integer.parseInt(unit, 16));
        return out.toString();
    }

    public static String currentThreadName() { return Thread.currentThread().getName(); }

    /** What the proxy's Object methods answer, seen from Java. */
    public static String objectMethods(ProbeListener listener, ProbeListener other) {
        return "equalsSelf:" + listener.equals(listener) + " equalsOther:" + listener.equals(other)
                + " hash:" + (listener.hashCode() == System.identityHashCode(listener))
                + " text:" + listener.toString();
    }

    /** Calls onPing on a new thread named probe-caller; answers what it threw, or "ok". */
    public static String pingOnNewThread(ProbeListener listener, String text) throws InterruptedException {
        String[] outcome = {"ok"};
        Thread caller = new Thread(() -> {
            try {
                listener.onPing(text, 7, true);
            } catch (RuntimeException failure) {
                outcome[0] = failure.toString();
            }
        }, "probe-caller");
        caller.start();
        caller.join();
        return outcome[0];
    }

    /** Each of {@code threads} threads reports {@code reports} times, then all are joined. */
    public static void reportFromThreads(ProbeListener listener, int threads, int reports) throws InterruptedException {
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            int thread = t;
            Thread reporter = new Thread(() -> {
                for (int i = 0; i < reports; ++i) listener.onReport(thread, i);
            }, "probe-reporter-" + t);
            reporter.start();
            started.add(reporter);
        }
        for (Thread reporter : started) reporter.join();
    }

    public static int askAnswer(ProbeListener listener) { return listener.answer(); }
    public static String askDescribe(ProbeListener listener) { return listener.describe(1L << 33, 0.5f, 0.25); }

    public static void hold(Object value) { held = value; }
    public static void pingHeld(String text) { ((ProbeListener) held).onPing(text, 1, false); }
    public static void collectGarbage() { System.gc(); }
}
