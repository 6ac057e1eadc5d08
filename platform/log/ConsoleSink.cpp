/*
 * Builds the whole line first and writes it in one call, then flushes, so that it shows at once
 * and is not left in the buffer if the process dies.
 */
#include "platform/log/ConsoleSink.h"

#include <cstdio>
#include <string>

namespace platform {

void ConsoleSink::Write(LogLevel level, std::string_view message, std::string_view context) {
    std::string line = "[";
    line += LogLevelName(level);
    line += "] ";
    line += message;
    if (!context.empty()) {
        line += " (";
        line += context;
        line += ")";
    }
    line += '\n';
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

}  // namespace platform
