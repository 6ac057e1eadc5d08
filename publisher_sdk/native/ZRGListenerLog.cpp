/*
 * Joins a listener's code and message into one debug line.
 */
#include "publisher_sdk/native/ZRGListenerLog.h"

#include <string>

#include "publisher_sdk/native/StaticOtherConfig.h"
#include "publisher_sdk/native/ZRGDebugger.h"

namespace zrg {

void ZRGListenerLog::CodeAndMessage(std::string_view text, std::int32_t code, std::string_view msg) {
    if (!StaticOtherConfig::IsLogEnable.load(std::memory_order_relaxed)) return;  // spare the text
    // Text "Banner onLoadFail: ", code 3 and msg "late" give "Banner onLoadFail: 3, msg is late".
    std::string line(text);
    line.append(std::to_string(code)).append(kSeparator).append(msg);
    ZRGDebugger::LogDebug(line);
}

}  // namespace zrg
