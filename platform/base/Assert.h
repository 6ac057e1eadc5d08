#pragma once

#include <string_view>

/// Programmer errors: a broken precondition, a stale handle, a call with no engine. A failed
/// check prints what failed and where, then stops the program (a test sees a crash; a death
/// test can expect it). Checks stay on in every build: they guard against memory errors, not
/// against slow paths. Outside data never reaches an assertion: it comes back as a Result.
#define PLATFORM_ASSERT(condition, message)                                         \
    do {                                                                            \
        if (!(condition)) [[unlikely]]                                              \
            ::platform::AssertionFailed(#condition, (message), __FILE__, __LINE__); \
    } while (false)

namespace platform {

/// Prints "assertion failed: <message> (<condition>) at <file>:<line>" to standard error and
/// aborts. Called by PLATFORM_ASSERT only.
[[noreturn]] void AssertionFailed(std::string_view condition, std::string_view message, const char* file,
                                  int line);

}  // namespace platform
