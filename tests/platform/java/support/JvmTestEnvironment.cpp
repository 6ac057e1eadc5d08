#include "tests/platform/java/support/JvmTestEnvironment.h"

#include <cstdint>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaVm.h"
#include "platform/java/JvmSanitizerSuppressions.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform::testing_support {

void JvmTestEnvironment::SetUp() {
    MainThreadDispatcher::Instance();
    // With -Xrs the JVM leaves signals such as SIGINT and SIGTERM to the process.
    JavaVm::Start({JVM_TEST_CLASS_PATH}, {"-Xcheck:jni", "-Xrs"});
}

void JvmTestEnvironment::TearDown() {
    const JavaClass control = JavaClass::Find("com.zanro.sdk.ZanroControl");
    // A timeout after ten seconds counts as a failure of the run.
    EXPECT_TRUE(control.CallStatic<bool>("awaitIdle", {std::int64_t{10000}}));
}

namespace {
::testing::Environment* const registered = ::testing::AddGlobalTestEnvironment(new JvmTestEnvironment);
}  // namespace

}  // namespace platform::testing_support

// The sanitizers' own hooks, read at start whatever the environment says.
extern "C" const char* __lsan_default_suppressions() { return platform::JvmSanitizerSuppressions::kLeaks; }
extern "C" const char* __tsan_default_suppressions() { return platform::JvmSanitizerSuppressions::kRaces; }
