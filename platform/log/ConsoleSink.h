#pragma once

#include "platform/log/LogSink.h"

namespace platform {

/// Writes "[Level] message (context)" lines: information to standard output, warnings and
/// errors to standard error.
class ConsoleSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view message, std::string_view context) override;
};

}  // namespace platform
