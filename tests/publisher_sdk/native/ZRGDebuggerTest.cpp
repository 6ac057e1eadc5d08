/*
 * Checks which log lines reach a capture sink under two process-wide switches. The one in
 * StaticOtherConfig drops debug and warning lines, while the engine logger switch drops errors
 * too. The fixture turns both back on after each test, so the last test finds logging on whichever
 * tests ran before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/CaptureSink.h"
#include "platform/log/Log.h"
#include "publisher_sdk/native/StaticOtherConfig.h"
#include "publisher_sdk/native/ZRGDebugger.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ZRGDebuggerTest : public ::testing::Test {
protected:
    ~ZRGDebuggerTest() override {
        // Both switches outlive the fixture; one left off would silence the tests that follow in
        // the same process.
        StaticOtherConfig::IsLogEnable = true;
        platform::Log::SetEnabled(true);
    }
    platform::CaptureSink sink;
};

TEST_F(ZRGDebuggerTest, TheSwitchGatesDebugAndWarningLinesButNotErrors) {
    ZRGDebugger::LogDebug("debug on");
    ZRGDebugger::LogWarning("warning on");
    StaticOtherConfig::IsLogEnable = false;
    ZRGDebugger::LogDebug("debug off");
    ZRGDebugger::LogWarning("warning off");
    ZRGDebugger::LogError("x");
    // Debug lines arrive at Info level and without a prefix; only errors gain one.
    EXPECT_THAT(sink.Messages(LogLevel::Info), ElementsAre("debug on"));
    EXPECT_THAT(sink.Messages(LogLevel::Warning), ElementsAre("warning on"));
    EXPECT_THAT(sink.Messages(LogLevel::Error), ElementsAre("[ZRGSDK]x"));
}

TEST_F(ZRGDebuggerTest, EmptyContentPassesUnchanged) {
    ZRGDebugger::LogDebug("");
    ZRGDebugger::LogError("");
    EXPECT_THAT(sink.Messages(LogLevel::Info), ElementsAre(""));
    EXPECT_THAT(sink.Messages(LogLevel::Error), ElementsAre("[ZRGSDK]"));
}

TEST_F(ZRGDebuggerTest, TheEngineLoggerSwitchSilencesEverything) {
    ZRGDebugger::SetEngineLogger(false);
    ZRGDebugger::LogDebug("debug");
    ZRGDebugger::LogError("error");
    EXPECT_THAT(sink.Entries(), IsEmpty());
    ZRGDebugger::SetEngineLogger(true);
    ZRGDebugger::LogError("error");
    // The error logged while the switch was off is dropped, not held back, so one remains.
    EXPECT_EQ(sink.Count(LogLevel::Error), 1);
}

TEST(StaticOtherConfigTest, StartsWithLoggingOnAndNoReviewLevel) {
    EXPECT_TRUE(StaticOtherConfig::IsLogEnable);
    EXPECT_EQ(StaticOtherConfig::FirstLoginReviewLevel, -1);
    EXPECT_EQ(StaticOtherConfig::LaterLoginReviewLevel, -1);
}

}  // namespace
}  // namespace zrg
