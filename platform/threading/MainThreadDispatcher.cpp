#include "platform/threading/MainThreadDispatcher.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"

namespace platform {

MainThreadDispatcher::MainThreadDispatcher() : mainThread_(std::this_thread::get_id()) {}

// Never destroyed: threads of the hosted JVM may still post while the process exits.
MainThreadDispatcher& MainThreadDispatcher::Instance() {
    static MainThreadDispatcher* dispatcher = new MainThreadDispatcher;
    return *dispatcher;
}

void MainThreadDispatcher::Post(Action action, float delaySeconds) {
    std::lock_guard lock(mutex_);
    queue_.push_back({std::move(action), delaySeconds, -1.0});
}

void MainThreadDispatcher::RunPending(double now) {
    {
        std::lock_guard lock(mutex_);
        std::vector<Entry> waiting;
        for (Entry& e : queue_) {
            if (e.dueTime < 0) e.dueTime = now + e.delay;
            if (e.dueTime <= now)
                running_.push_back(std::move(e));
            else
                waiting.push_back(std::move(e));
        }
        queue_.swap(waiting);
    }
    // Nothing may leave the loop: the due actions would stay in `running_` and run again on
    // every update, ahead of everything posted later.
    for (Entry& e : running_) {
        try {
            e.action();
        } catch (const std::exception& ex) {
            Log::Error(std::string("A main-thread action failed: ") + ex.what());
        } catch (...) {
            Log::Error("A main-thread action failed with something that is not a std::exception");
        }
    }
    running_.clear();
}

std::size_t MainThreadDispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace platform
