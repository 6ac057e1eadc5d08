/*
 * Counts process-state resets through a callback registered during static initialization and
 * compares the count around two nested engines: the outer one adds one reset at each end, the
 * inner one adds none.
 */
#include <gtest/gtest.h>

#include "platform/base/ProcessState.h"
#include "platform/core/Engine.h"

namespace platform {
namespace {

int gResetCount = 0;
const bool gCounted = ProcessState::OnReset([] { ++gResetCount; });

TEST(ProcessStateTest, AnEngineResetsTheProcessAtItsStartAndEndUnlessAnotherEngineRuns) {
    ASSERT_TRUE(gCounted);
    const int before = gResetCount;
    {
        const Engine outer;
        EXPECT_EQ(gResetCount, before + 1);
        {
            const Engine inner;  // shares the outer engine's state
        }
        EXPECT_EQ(gResetCount, before + 1);
    }
    EXPECT_EQ(gResetCount, before + 2);
}

}  // namespace
}  // namespace platform
