#include "apps/common/StandinHost.h"

#include <cstdint>
#include <string>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaVm.h"
#include "platform/java/JvmSanitizerSuppressions.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace apps {
namespace {

constexpr const char* kControl = "com.zanro.sdk.ZanroControl";

void WarnOf(const platform::JavaError& error) { platform::Log::Warning(error.what(), "StandinHost"); }

}  // namespace

StandinHost::StandinHost() {
    // Comes before the JVM starts, so that the dispatcher is there before Java code can have an
    // answer for the main thread.
    platform::MainThreadDispatcher::Instance();
    try {
        platform::JavaVm::Start({(platform::DataFolders::JavaFolder() / BOXFIGHT_STANDIN_JAR).string()});
    } catch (const platform::JavaError& error) {
        platform::Log::Error(std::string("the SDK stand-in cannot start: ") + error.what(), "StandinHost");
    }
}

StandinHost::~StandinHost() {
    if (!platform::JavaVm::IsRunning()) return;
    try {
        // The braces hold a 64-bit integer, where a plain 5000 would be passed as an int. The
        // result is not used: the program is ending either way.
        platform::JavaClass::Find(kControl).CallStatic<bool>("dropPending", {std::int64_t{5000}});
    } catch (const platform::JavaError& error) {
        WarnOf(error);
    }
}

bool StandinHost::AwaitIdle() {
    if (!platform::JavaVm::IsRunning()) return false;
    try {
        return platform::JavaClass::Find(kControl).CallStatic<bool>("awaitIdle", {std::int64_t{5000}});
    } catch (const platform::JavaError& error) {
        WarnOf(error);
        return false;
    }
}

void StandinHost::ReportFocus(bool focused) {
    if (!platform::JavaVm::IsRunning()) return;
    try {
        platform::JavaClass::Find(kControl).CallStatic<void>(focused ? "returnFocus" : "loseFocus", {false});
    } catch (const platform::JavaError& error) {
        WarnOf(error);
    }
}

}  // namespace apps

// Read by the sanitizers at start, in sanitizer builds: the JVM's own allocations and
// synchronisation, and the listener proxies the SDK still holds at exit.
extern "C" const char* __lsan_default_suppressions() { return platform::JvmSanitizerSuppressions::kLeaks; }
extern "C" const char* __tsan_default_suppressions() { return platform::JvmSanitizerSuppressions::kRaces; }
