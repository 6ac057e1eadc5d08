#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/log/LogSink.h"

namespace platform {

/// Keeps every message it receives, for tests. Attaches itself to the logger for its lifetime
/// and, while attached, the console sink gets nothing.
class CaptureSink final : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
        std::string context;
    };

    CaptureSink();
    ~CaptureSink() override;
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    void Write(LogLevel level, std::string_view message, std::string_view context) override;

    std::vector<Entry> Entries() const;
    /// Messages of one level, in arrival order.
    std::vector<std::string> Messages(LogLevel level) const;
    /// Number of messages of that level whose text contains `part`.
    int Count(LogLevel level, std::string_view part = {}) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

}  // namespace platform
