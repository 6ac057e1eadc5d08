/*
 * Passes each message to the attached sinks, or to the console when there are none. All state sits
 * in one process-wide LogState: the mutex guards the sink list and stays held while sinks write,
 * which is what serialises them. The enabled switch is atomic and read before the lock, so
 * silenced messages cost no locking.
 */
#include "platform/log/Log.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/log/ConsoleSink.h"

namespace platform {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<LogSink*> sinks;
    ConsoleSink console;
    std::atomic<bool> enabled{true};
};

// Never destroyed: threads of the hosted JVM may still log while the process exits.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "?";
}

void Log::Info(std::string_view message, std::string_view context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, std::string_view context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, std::string_view context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, std::string_view context) {
    LogState& state = State();
    if (!state.enabled.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(state.mutex);
    if (state.sinks.empty()) {
        state.console.Write(level, message, context);
        return;
    }
    // The mutex is not recursive and is held here: a sink must not log, add or remove sinks from
    // its Write.
    for (LogSink* sink : state.sinks) sink->Write(level, message, context);
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled, std::memory_order_relaxed); }
bool Log::IsEnabled() { return State().enabled.load(std::memory_order_relaxed); }

void Log::AddSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Drops every entry of this sink, even if it was added twice. Holding the lock means no
    // message is being delivered to it meanwhile.
    std::erase(state.sinks, sink);
}

}  // namespace platform
