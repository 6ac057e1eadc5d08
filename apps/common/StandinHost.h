#pragma once

namespace apps {

/// The hosted JVM with the publisher SDK's stand-in on its class path, as the desktop programs
/// run it: started (with the main-thread dispatcher) at construction — a failure is logged and
/// the program goes on without the SDK — and at destruction, before the process's statics go,
/// made to drop the answers it has not begun (a phone's SDK loses them with the process too)
/// and given time to finish the one it is delivering.
class StandinHost {
public:
    StandinHost();
    ~StandinHost();
    StandinHost(const StandinHost&) = delete;
    StandinHost& operator=(const StandinHost&) = delete;

    /// Waits up to five seconds for every answer the stand-in has scheduled; false when they
    /// did not all come, or there is no stand-in.
    static bool AwaitIdle();
    /// Reports the window's focus to the stand-in, as a phone's SDK reports the app's.
    static void ReportFocus(bool focused);
};

}  // namespace apps
