#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zrg::testing_support {

/// Records what the bridge's callbacks ran and on which thread: "what on main" for the thread
/// that made the notes, "what on sdk thread" for any other.
class ThreadNotes {
public:
    void Note(const std::string& what) {
        std::lock_guard lock(mutex_);
        notes_.push_back(what + (std::this_thread::get_id() == mainThread_ ? " on main" : " on sdk thread"));
    }
    std::vector<std::string> Get() {
        std::lock_guard lock(mutex_);
        return notes_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        notes_.clear();
    }

private:
    const std::thread::id mainThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::vector<std::string> notes_;
};

}  // namespace zrg::testing_support
