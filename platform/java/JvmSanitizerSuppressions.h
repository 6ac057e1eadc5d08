#pragma once

namespace platform {

/// What a program hosting the JVM tells the sanitizers to pass over, returned by its own
/// `__lsan_default_suppressions` and `__tsan_default_suppressions` (hooks that the sanitizer
/// runtime reads at start, so they must be defined in the program itself).
struct JvmSanitizerSuppressions {
    /// The JVM keeps its allocations until the process ends, and a Java proxy owns one share of
    /// its C++ object until the JVM's cleaner gives it back: proxies Java still holds at exit
    /// keep theirs.
    static constexpr const char* kLeaks =
        "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\n"
        "leak:platform::JavaProxy::JavaInstance\n";
    /// The JVM synchronises its threads with code the thread sanitizer cannot see (safepoints,
    /// lock-free queues, its own mutexes around metaspace); reports inside it are not about ours.
    static constexpr const char* kRaces = "race:libjvm.so\n";
};

}  // namespace platform
