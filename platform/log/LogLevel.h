#pragma once

namespace platform {

/// Severity of one engine log message.
enum class LogLevel { Info, Warning, Error };

/// "Info", "Warning" or "Error".
const char* LogLevelName(LogLevel level);

}  // namespace platform
