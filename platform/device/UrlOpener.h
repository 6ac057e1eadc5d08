#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Opens a URL in the desktop's handler for it (the browser for web pages). Only http,
/// https and file URLs are opened; the handler is started directly, never through a shell.
class UrlOpener {
public:
    /// Starts arguments[0] (looked up on PATH) with the rest as its arguments; false when it
    /// could not be started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    /// Starts the program without waiting for it; it is reaped in the background.
    static bool SpawnDetached(const std::vector<std::string>& arguments);
    /// The handler's command line for `url`.
    static std::vector<std::string> ArgumentsFor(std::string_view url);

    explicit UrlOpener(Launcher launcher = SpawnDetached);

    /// False, with a warning in the log, for a URL of another scheme, with spaces or control
    /// characters, or whose handler could not be started.
    bool Open(std::string_view url) const;

private:
    Launcher launcher_;
};

}  // namespace platform
