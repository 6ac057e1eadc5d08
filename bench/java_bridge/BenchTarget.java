package bench;

/** Empty methods for measuring what a call across the bridge costs. */
public class BenchTarget {
    /** What the benchmark's proxy answers. */
    public interface Listener {
        void onPing(int value);
    }

    public static BenchTarget create() { return new BenchTarget(); }

    public void nothing() {}
    public void take(int whole, long wide, boolean flag) {}
    public void takeText(String text) {}

    /** Calls the listener {@code count} times from this Java thread. */
    public static void pingListener(Listener listener, int count) {
        for (int i = 0; i < count; ++i) listener.onPing(i);
    }
}
