/*
 * Checks a URL and starts the desktop's opener for it as a separate process. Open tests the
 * scheme, then looks for blanks and control characters, and only then hands the argument list to
 * the launcher. With the default launcher, true means that the opener was started, not that it
 * showed anything.
 */
#include "platform/device/UrlOpener.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/log/Log.h"

extern char** environ;

namespace platform {
namespace {

constexpr std::string_view kLogContext = "device";

// The scheme as RFC 3986 spells it (a letter, then letters, digits, '+', '-', '.'), in
// lower case; empty when the text starts with none.
std::string SchemeOf(std::string_view url) {
    std::string scheme;
    for (const char c : url) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
        if (c == ':') {
            return scheme;
        }
        // While the scheme is empty only a letter will do, so "1a:" gives an empty result, while
        // "a1:" gives "a1".
        if (!letter && (scheme.empty() || !other)) {
            return "";
        }
        // Setting bit 0x20 lowers an ASCII letter: 'H' (0x48) becomes 'h' (0x68).
        scheme += letter ? static_cast<char>(c | 0x20) : c;
    }
    return "";
}

bool HasSpaceOrControl(std::string_view url) {
    for (const char c : url) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool UrlOpener::SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        return false;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        // The pointers borrow from `arguments`, which outlives the spawn call.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so the message is made from that and not from
    // errno.
    const int error = posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning("cannot start " + arguments[0] + ": " + std::strerror(error), kLogContext);
        return false;
    }
    // The handler may live as long as the browser it starts; reap it whenever it ends.
    std::thread([child] {
        int status = 0;
        // Only a wait interrupted by a signal is repeated. The process id was captured by value
        // because this thread outlives the call.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

std::vector<std::string> UrlOpener::ArgumentsFor(std::string_view url) {
    return {"xdg-open", std::string(url)};
}

UrlOpener::UrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool UrlOpener::Open(std::string_view url) const {
    const std::string scheme = SchemeOf(url);
    if (scheme != "http" && scheme != "https" && scheme != "file") {
        Log::Warning("not opening \"" + std::string(url) + "\": only http, https and file URLs are opened",
                     kLogContext);
        return false;
    }
    if (HasSpaceOrControl(url)) {
        Log::Warning("not opening a URL with spaces or control characters: \"" + std::string(url) + "\"",
                     kLogContext);
        return false;
    }
    return launcher_(ArgumentsFor(url));
}

}  // namespace platform
