#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

/// One HTTP(S) or file GET, run on its own worker thread from construction on. Callers poll
/// IsDone (or wait) and then read the body as text. Other URL schemes fail. Destroying an
/// unfinished request cancels the transfer and waits for the worker.
class WebRequest {
public:
    /// An answer longer than `maxBodyBytes` ends the transfer with an error. [Units: bytes]
    WebRequest(std::string url, std::size_t maxBodyBytes);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& Url() const { return url_; }

    /// True once the transfer has ended, with or without success.
    bool IsDone() const;
    /// Blocks until done or until `limit` has passed; answers IsDone().
    bool WaitUntilDone(std::chrono::milliseconds limit) const;

    /// What was received; empty until done, and empty or partial after a failure.
    std::string Body() const;
    /// Empty on success; else names the URL and what failed (including HTTP statuses >= 400 and
    /// an answer past the size limit).
    std::string Error() const;
    /// The HTTP status, 0 for file URLs and failed connections.
    long ResponseCode() const;

private:
    void Run();

    const std::string url_;
    const std::size_t maxBodyBytes_;
    std::string body_;
    std::string error_;
    long responseCode_ = 0;
    std::atomic<bool> cancelled_{false};
    mutable std::mutex mutex_;
    mutable std::condition_variable doneChanged_;
    bool done_ = false;
    std::thread worker_;
};

}  // namespace platform
