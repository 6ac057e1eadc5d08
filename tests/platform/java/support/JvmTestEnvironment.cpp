#include "tests/platform/java/support/JvmTestEnvironment.h"

#include <cstdint>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaVm.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform::testing_support {

void JvmTestEnvironment::SetUp() {
    MainThreadDispatcher::Instance();
    JavaVm::Start({JVM_TEST_CLASS_PATH}, {"-Xcheck:jni", "-Xrs"});
}

void JvmTestEnvironment::TearDown() {
    const JavaClass control = JavaClass::Find("com.zanro.sdk.ZanroControl");
    EXPECT_TRUE(control.CallStatic<bool>("awaitIdle", {std::int64_t{10000}}));
}

namespace {
::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new JvmTestEnvironment);
}  // namespace

}  // namespace platform::testing_support

// The sanitizers' own hooks, read at start whatever the environment says.

// The JVM keeps its allocations until the process ends, and a Java proxy owns one share of its
// C++ object until the JVM's cleaner gives it back: proxies Java still holds at exit keep theirs.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\n"
           "leak:platform::JavaProxy::JavaInstance\n";
}

// The JVM synchronises its threads with code the thread sanitizer cannot see (safepoints,
// lock-free queues); reports inside it are not about our code.
extern "C" const char* __tsan_default_suppressions() { return "race:libjvm.so\n"; }
