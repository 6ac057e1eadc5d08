#pragma once

#include <string_view>

#include "platform/log/LogLevel.h"

namespace platform {

class LogSink;

/// The engine logger: information, warning and error messages, one enabled switch that
/// silences all output, and sinks. Callable from any thread; sinks are called one at a time.
/// With no sink attached, messages go to the console sink.
class Log {
public:
    static void Info(std::string_view message, std::string_view context = {});
    static void Warning(std::string_view message, std::string_view context = {});
    static void Error(std::string_view message, std::string_view context = {});
    static void Write(LogLevel level, std::string_view message, std::string_view context = {});

    /// The one switch: while false nothing reaches any sink.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// The sink is not owned; remove it before it is destroyed.
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
};

}  // namespace platform
