/*
 * Passes text to the engine logger, holding back debug and warning lines while the shared switch
 * is off.
 */
#include "publisher_sdk/native/ZRGDebugger.h"

#include <string>

#include "platform/log/Log.h"
#include "publisher_sdk/native/StaticOtherConfig.h"

namespace zrg {

namespace {
bool LogOn() { return StaticOtherConfig::IsLogEnable.load(std::memory_order_relaxed); }
}  // namespace

void ZRGDebugger::LogDebug(std::string_view content) {
    if (LogOn()) platform::Log::Info(content);
}

void ZRGDebugger::LogWarning(std::string_view content) {
    if (LogOn()) platform::Log::Warning(content);
}

void ZRGDebugger::LogError(std::string_view content) {
    platform::Log::Error("[ZRGSDK]" + std::string(content));
}

// IsLogEnable stays as it is, so a debug line needs both switches on.
void ZRGDebugger::SetEngineLogger(bool logEnable) { platform::Log::SetEnabled(logEnable); }

}  // namespace zrg
