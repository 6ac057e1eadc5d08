#include "apps/common/StandinHost.h"

#include <cstdint>
#include <string>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaVm.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolders.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace apps {
namespace {

constexpr const char* kControl = "com.zanro.sdk.ZanroControl";

void WarnOf(const platform::JavaError& error) { platform::Log::Warning(error.what(), "StandinHost"); }

}  // namespace

StandinHost::StandinHost() {
    platform::MainThreadDispatcher::Instance();
    try {
        platform::JavaVm::Start({(platform::DataFolders::JavaFolder() / BOXFIGHT_STANDIN_JAR).string()});
    } catch (const platform::JavaError& error) {
        platform::Log::Error(std::string("the SDK stand-in cannot start: ") + error.what(), "StandinHost");
    }
}

StandinHost::~StandinHost() { AwaitIdle(); }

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

// Read by the leak sanitizer at start, in sanitizer builds. The JVM keeps its allocations until
// the process ends, and the SDK still holds listener proxies at exit, each with its share of a
// C++ object that only the JVM's cleaner would give back.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\n"
           "leak:platform::JavaProxy::JavaInstance\n";
}
