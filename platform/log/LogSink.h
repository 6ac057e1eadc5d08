#pragma once

#include <string_view>

#include "platform/log/LogLevel.h"

namespace platform {

/// Receives the engine logger's messages. Write may be called from any thread, but the
/// logger serialises calls, so a sink needs no lock of its own for its own state.
class LogSink {
public:
    virtual ~LogSink() = default;
    /// context is the name of the object the message is about, or empty.
    virtual void Write(LogLevel level, std::string_view message, std::string_view context) = 0;
};

}  // namespace platform
