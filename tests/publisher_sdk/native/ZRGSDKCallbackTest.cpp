/*
 * Fixes the contract of a callback slot, which holds at most one callback. Store replaces it
 * without running it, RunOnce runs it and then empties the slot, and RunKept runs it and leaves it
 * in place. The harder cases are a callback that stores another while it runs, one that throws,
 * and two threads using one slot. The last test checks that the static slots do not affect each
 * other.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "publisher_sdk/native/ZRGCallbackSlot.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg {
namespace {

using ::testing::ElementsAre;

TEST(ZRGCallbackSlotTest, OnceRunsTheCallbackOnceAndEmptiesTheSlot) {
    ZRGCallbackSlot<void(bool)> slot;
    std::vector<bool> got;
    slot.Store([&](bool flag) { got.push_back(flag); });
    slot.RunOnce(true);
    slot.RunOnce(false);  // the second report finds the slot empty
    EXPECT_THAT(got, ElementsAre(true));
    EXPECT_FALSE(slot.IsSet());
}

TEST(ZRGCallbackSlotTest, KeptRunsTheCallbackForEveryReport) {
    ZRGCallbackSlot<void(bool)> slot;
    std::vector<bool> got;
    slot.RunKept(true);  // nothing registered: nothing runs
    slot.Store([&](bool flag) { got.push_back(flag); });
    slot.RunKept(false);
    slot.RunKept(true);
    EXPECT_THAT(got, ElementsAre(false, true));
    EXPECT_TRUE(slot.IsSet());
}

TEST(ZRGCallbackSlotTest, StoringReplacesWithoutCallingAndAnEmptyCallbackEmpties) {
    ZRGCallbackSlot<void()> slot;
    int first = 0, second = 0;
    slot.Store([&] { ++first; });
    slot.Store([&] { ++second; });
    slot.RunOnce();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    slot.Store([&] { ++first; });
    slot.Store(nullptr);
    EXPECT_FALSE(slot.IsSet());
    slot.RunOnce();
    EXPECT_EQ(first, 0);
}

TEST(ZRGCallbackSlotTest, ACallbackThatRegistersAgainKeepsItsNewRegistration) {
    ZRGCallbackSlot<void()> slot;
    int firstRuns = 0, nextRuns = 0;
    // Store is called from inside the running callback, so RunOnce must not hold a plain lock
    // across the call, and must not empty the slot afterwards without noticing the new callback.
    slot.Store([&] {
        ++firstRuns;
        slot.Store([&] { ++nextRuns; });
    });
    slot.RunOnce();
    ASSERT_TRUE(slot.IsSet());
    slot.RunOnce();
    // The third run finds the slot empty, so nextRuns stays at 1.
    slot.RunOnce();
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(nextRuns, 1);
}

TEST(ZRGCallbackSlotTest, ACallbackThatThrowsStaysRegistered) {
    ZRGCallbackSlot<void()> slot;
    int runs = 0;
    // The first run throws and the callback stays; the second returns normally, and only then is
    // the slot emptied.
    slot.Store([&] {
        if (++runs == 1) throw std::runtime_error("first report fails");
    });
    EXPECT_THROW(slot.RunOnce(), std::runtime_error);
    EXPECT_TRUE(slot.IsSet());
    slot.RunOnce();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(slot.IsSet());
}

// A listener thread consumes while the main thread registers: every run sees a whole callback,
// and every callback stored runs at most once.
TEST(ZRGCallbackSlotTest, StoreAndConsumeFromTwoThreads) {
    ZRGCallbackSlot<void(int)> slot;
    constexpr int kStores = 20000;
    std::vector<std::atomic<int>> runs(kStores);
    std::atomic<bool> done{false};
    std::thread consumer([&] {
        while (!done.load()) slot.RunOnce(0);
        // Takes a callback stored between the last pass of the loop and the moment done was seen;
        // without it the slot could still be set at the end.
        slot.RunOnce(0);
    });
    for (int i = 0; i < kStores; ++i) slot.Store([&runs, i](int) { runs[i].fetch_add(1); });
    done = true;
    consumer.join();
    int ran = 0;
    for (const auto& count : runs) {
        // A callback replaced before the consumer reached it has a count of 0, which is allowed; 2
        // would mean it was consumed twice.
        ASSERT_LE(count.load(), 1);
        ran += count.load();
    }
    // The last callback stored is never replaced, so at least that one runs.
    EXPECT_GE(ran, 1);
    EXPECT_FALSE(slot.IsSet());
}

TEST(ZRGSDKCallbackTest, RewardSlotsAreConsumedIndependently) {
    int rewards = 0, failures = 0;
    ZRGSDKCallback::rewardCallback.Store([&](bool) { ++rewards; });
    ZRGSDKCallback::showFailedCallback.Store([&] { ++failures; });
    ZRGSDKCallback::showFailedCallback.RunOnce();
    EXPECT_TRUE(ZRGSDKCallback::rewardCallback.IsSet());
    ZRGSDKCallback::rewardCallback.RunOnce(true);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(ZRGSDKCallback::rewardCallback.IsSet());
    EXPECT_FALSE(ZRGSDKCallback::showFailedCallback.IsSet());
}

}  // namespace
}  // namespace zrg
