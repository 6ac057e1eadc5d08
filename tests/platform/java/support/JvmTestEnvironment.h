#pragma once

#include <gtest/gtest.h>

namespace platform::testing_support {

/// Starts the one JVM of a test program when its tests run (not when they are listed), with the
/// class path the program was built with and JNI checks on; the main-thread dispatcher is made
/// first, on the main thread, as the engine does at start. Linked into each JVM test program.
class JvmTestEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    /// Waits for the stand-in SDK's scheduled answers: its listener thread must not post to the
    /// dispatcher while the process's statics are destroyed.
    void TearDown() override;
};

}  // namespace platform::testing_support
