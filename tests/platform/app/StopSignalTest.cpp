/*
 * Raises real signals in the test process to check that, after Catch, a first stop signal is only
 * recorded for Received, a second one kills the process, and a run of undrawn frames ends early.
 */
#include "platform/app/StopSignal.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "platform/app/DesktopApp.h"
#include "platform/core/SceneTestContext.h"

namespace platform {
namespace {

TEST(StopSignalTest, EachStopSignalIsNotedInsteadOfEndingTheProcess) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        StopSignal::Catch();
        EXPECT_EQ(StopSignal::Received(), 0);
        std::raise(signal);
        EXPECT_EQ(StopSignal::Received(), signal);
    }
}

TEST(StopSignalDeathTest, ASecondSignalEndsTheProcess) {
    EXPECT_EXIT(
        {
            StopSignal::Catch();
            std::raise(SIGINT);
            std::raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

TEST(StopSignalTest, ARunEndsWithTheFrameInWhichTheSignalCame) {
    SceneTestContext ctx;
    StopSignal::Catch();
    std::vector<int> frames;
    DesktopApp::RunUndrawn(ctx.engine(), 100, [&frames](int frame) {
        frames.push_back(frame);
        if (frames.size() == 3) std::raise(SIGTERM);
    });
    EXPECT_EQ(frames.size(), 3u);
    // Catch also sets the recorded signal back to 0, so the SIGTERM raised here does not stay
    // noted for later tests.
    StopSignal::Catch();
}

}  // namespace
}  // namespace platform
