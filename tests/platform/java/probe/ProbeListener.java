package probe;

/** The interface the bridge tests answer from C++. */
public interface ProbeListener {
    void onPing(String text, int code, boolean flag);
    void onReport(int thread, int index);
    int answer();
    String describe(long whole, float single, double wide);
}
