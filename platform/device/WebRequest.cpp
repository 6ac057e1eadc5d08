/*
 * Runs one GET on a worker thread that starts in the constructor. Run gathers everything in local
 * variables and publishes body, error and status together under the mutex, so readers never see
 * half a transfer. The destructor raises a flag that curl's progress callback polls, then joins
 * the worker.
 */
#include "platform/device/WebRequest.h"

#include <memory>
#include <mutex>

#include <curl/curl.h>

namespace platform {
namespace {

// Guards curl's global set-up, which has to be finished before a worker uses the library, however
// many requests are created at once.
std::once_flag gCurlInitialised;

struct Received {
    std::string body;
    std::size_t limit;
    bool tooLarge = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* target) {
    Received& received = *static_cast<Received*>(target);
    const std::size_t bytes = size * count;
    // The body never outgrows the limit, so this subtraction cannot wrap, as adding the sizes
    // could. With a limit of 100 and 90 bytes held, 10 more fit and 11 are refused.
    if (bytes > received.limit - received.body.size()) {
        received.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    received.body.append(data, bytes);
    return bytes;
}

int CheckCancelled(void* cancelled, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A result other than zero makes curl abort the transfer.
    return static_cast<std::atomic<bool>*>(cancelled)->load() ? 1 : 0;
}

struct CurlFree {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

}  // namespace

WebRequest::WebRequest(std::string url, std::size_t maxBodyBytes)
    : url_(std::move(url)), maxBodyBytes_(maxBodyBytes) {
    std::call_once(gCurlInitialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Started in the body, when all members have been constructed, since Run uses them from the
    // other thread at once.
    worker_ = std::thread([this] { Run(); });
}

WebRequest::~WebRequest() {
    // Set before the join, which would otherwise wait for the transfer to run its full course.
    cancelled_ = true;
    worker_.join();
}

void WebRequest::Run() {
    Received received{.body = {}, .limit = maxBodyBytes_};
    std::string error;
    long code = 0;
    char detail[CURL_ERROR_SIZE] = {};
    const std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
    if (!curl) {
        error = "GET " + url_ + " failed: cannot start a transfer";
    } else {
        CURL* handle = curl.get();
        curl_easy_setopt(handle, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
        // A redirect must not turn a web request into a read of local files.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Keeps curl from using signals for its timeouts, which does not suit a process with
        // several threads.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 30L);
        // Give up on a transfer that has stalled below one byte a second for a minute.
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, 60L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, AppendBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
        // Refused before the transfer when the server announces the size.
        curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
        // curl calls the progress function only when this is off, so cancelling depends on it.
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
        curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &cancelled_);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
        const CURLcode result = curl_easy_perform(handle);
        // Stays 0 when no HTTP response arrived, as with a file URL.
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
        // Tested first, because a refusal by AppendBody would otherwise be reported as a plain
        // write error. The second test covers a size announced in advance.
        if (received.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            error = "GET " + url_ + " failed: the answer is larger than the limit of " +
                    std::to_string(maxBodyBytes_) + " bytes";
        } else if (result != CURLE_OK) {
            // curl may leave the detail buffer empty; the general text for the code then takes its
            // place.
            error = "GET " + url_ + " failed: " + (detail[0] != '\0' ? detail : curl_easy_strerror(result));
        } else if (code >= 400) {
            // curl counts an answer such as 404 as a completed transfer, so the status is checked
            // here. The body received with it is still published.
            error = "GET " + url_ + " failed: HTTP status " + std::to_string(code);
        }
    }
    // Taken only now, so that readers are not held up during the transfer.
    const std::lock_guard lock(mutex_);
    body_ = std::move(received.body);
    error_ = std::move(error);
    responseCode_ = code;
    done_ = true;
    doneChanged_.notify_all();
}

bool WebRequest::IsDone() const {
    const std::lock_guard lock(mutex_);
    return done_;
}

bool WebRequest::WaitUntilDone(std::chrono::milliseconds limit) const {
    std::unique_lock lock(mutex_);
    // The predicate returns at once when the request is already done and ignores spurious
    // wake-ups; false means that the limit ran out first.
    return doneChanged_.wait_for(lock, limit, [this] { return done_; });
}

std::string WebRequest::Body() const {
    const std::lock_guard lock(mutex_);
    return body_;
}

std::string WebRequest::Error() const {
    const std::lock_guard lock(mutex_);
    return error_;
}

long WebRequest::ResponseCode() const {
    const std::lock_guard lock(mutex_);
    return responseCode_;
}

}  // namespace platform
