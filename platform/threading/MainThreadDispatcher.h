#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Runs actions queued from any thread on the main thread, in queue order, during the next
/// frame update (the engine calls RunPending once per frame). The one instance is made by
/// the engine on the main thread at start, before any other thread can post.
class MainThreadDispatcher {
public:
    using Action = std::function<void()>;

    /// The process's dispatcher. Its first call must come from the main thread: the engine
    /// makes that call when it starts, so every later call, from any thread, finds it.
    static MainThreadDispatcher& Instance();

    /// Queues `action`; with a delay it runs on the first update at least `delaySeconds`
    /// after the update that follows the post. Thread-safe.
    void Post(Action action, float delaySeconds = 0.f);

    /// Runs every due action, in the order they were posted. Main thread only. Actions
    /// posted while it runs wait for the next update. An action that throws is logged and
    /// the rest still run.
    void RunPending(double now);

    /// Number of actions still queued (due or not).
    std::size_t PendingCount() const;

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

private:
    MainThreadDispatcher();

    struct Entry {
        Action action;
        float delay;
        double dueTime;  // < 0 until the first update after the post has seen it
    };

    std::thread::id mainThread_;
    mutable std::mutex mutex_;
    std::vector<Entry> queue_;
    std::vector<Entry> running_;
};

}  // namespace platform
