#pragma once

#include <gtest/gtest.h>

#include "platform/java/JavaVm.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform::testing_support {

/// Starts the one JVM of the test program when the tests run (not when they are listed), with
/// the test jars on the class path and JNI checks on; the main-thread dispatcher is made first,
/// on the main thread, as the engine does at start.
class JvmTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        MainThreadDispatcher::Instance();
        JavaVm::Start({JVM_TEST_CLASS_PATH}, {"-Xcheck:jni", "-Xrs"});
    }
};

inline ::testing::Environment* const jvmTestEnvironment = ::testing::AddGlobalTestEnvironment(new JvmTestEnvironment);

}  // namespace platform::testing_support
