/*
 * Checks that a process has one JVM which refuses a second start, and that a C++ thread keeps one
 * Java identity and one JNIEnv through its calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaError.h"
#include "platform/java/JavaVm.h"

namespace platform {
namespace {

TEST(JavaVm, StartsOncePerProcess) {
    EXPECT_TRUE(JavaVm::IsRunning());
    // The test environment has already started the JVM, so a further Start must throw.
    EXPECT_THROW(JavaVm::Start({}), JavaError);
}

TEST(JavaVm, ThreadIsAttachedOnceForAllItsCalls) {
    std::string first, second;
    JNIEnv* firstEnv = nullptr;
    JNIEnv* secondEnv = nullptr;
    std::thread worker([&] {
        const JavaClass probe = JavaClass::Find("probe.BridgeProbe");
        firstEnv = JavaVm::Env();
        first = probe.CallStatic<std::string>("currentThreadName");
        secondEnv = JavaVm::Env();
        second = probe.CallStatic<std::string>("currentThreadName");
    });
    // The join makes the worker's results visible here, so they need no lock.
    worker.join();
    // Attaching per call would give the thread a new Java identity each time.
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstEnv, secondEnv);
    // The calling thread has another name, so the worker really had an identity of its own.
    EXPECT_NE(first, JavaClass::Find("probe.BridgeProbe").CallStatic<std::string>("currentThreadName"));
}

}  // namespace
}  // namespace platform
