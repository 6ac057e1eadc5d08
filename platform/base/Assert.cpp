/*
 * Reports a failed check on standard error, then aborts the process.
 */
#include "platform/base/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void AssertionFailed(std::string_view condition, std::string_view message, const char* file, int line) {
    // The views need not end in a null, so each prints by length.
    std::fprintf(stderr, "assertion failed: %.*s (%.*s) at %s:%d\n", static_cast<int>(message.size()),
                 message.data(), static_cast<int>(condition.size()), condition.data(), file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace platform
