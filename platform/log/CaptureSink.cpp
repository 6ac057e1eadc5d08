/*
 * Stores copies of the messages the logger sends it and answers queries over them. The logger
 * calls Write under its own lock, but the queries run outside that lock, so a mutex here guards
 * the entries too.
 */
#include "platform/log/CaptureSink.h"

#include "platform/log/Log.h"

namespace platform {

CaptureSink::CaptureSink() { Log::AddSink(this); }
// RemoveSink waits for a message being delivered, so the logger no longer calls Write once the
// entries are destroyed.
CaptureSink::~CaptureSink() { Log::RemoveSink(this); }

void CaptureSink::Write(LogLevel level, std::string_view message, std::string_view context) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message), std::string(context)});
}

std::vector<CaptureSink::Entry> CaptureSink::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> CaptureSink::Messages(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const Entry& e : entries_)
        if (e.level == level) out.push_back(e.message);
    return out;
}

int CaptureSink::Count(LogLevel level, std::string_view part) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const Entry& e : entries_)
        if (e.level == level && e.message.find(part) != std::string::npos) ++n;
    return n;
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace platform
