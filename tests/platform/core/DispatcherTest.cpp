/*
 * Posts actions to the MainThreadDispatcher from worker threads, from the test itself and from
 * within other actions, then steps the engine to see when they run. Actions wait for a frame, keep
 * the order in which a thread posted them, honour a delay, and still run when one before them
 * throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/SceneTestContext.h"
#include "platform/log/CaptureSink.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace platform {
namespace {

TEST(Dispatcher, EightThreadsLoseNothingAndKeepTheirOrder) {
    SceneTestContext ctx;
    constexpr int kThreads = 8, kPerThread = 2000;
    // One list per thread. The posted actions fill them during Step, after the workers have been
    // joined, so no lock is needed.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < kPerThread; ++i)
                MainThreadDispatcher::Instance().Post(
                    [t, i, &seen] { seen[static_cast<std::size_t>(t)].push_back(i); });
        });
    for (auto& th : threads) th.join();
    for (const auto& s : seen) EXPECT_TRUE(s.empty());  // nothing runs before the frame
    ctx.Step(1);
    for (const auto& s : seen) {
        ASSERT_EQ(s.size(), static_cast<std::size_t>(kPerThread));
        for (int i = 0; i < kPerThread; ++i) EXPECT_EQ(s[static_cast<std::size_t>(i)], i);
    }
}

TEST(Dispatcher, DelayedActionsWaitAndPostsFromActionsWaitAFrame) {
    SceneTestContext ctx;
    int ran = 0;
    MainThreadDispatcher::Instance().Post([&] { ++ran; }, 0.1f);
    // The outer action runs in the first step and posts the inner one, which waits for the second:
    // ran goes from 0 to 10, and the delayed action later makes it 11.
    MainThreadDispatcher::Instance().Post([&] { MainThreadDispatcher::Instance().Post([&] { ran += 10; }); });
    ctx.Step(1);
    EXPECT_EQ(ran, 0);
    ctx.Step(1);
    EXPECT_EQ(ran, 10);
    ctx.Step(6);  // 0.1 s after the first update
    EXPECT_EQ(ran, 11);
}

TEST(Dispatcher, AFailingActionIsLoggedOnceAndTheActionsAfterItStillRun) {
    const struct {
        const char* what;
        std::function<void()> fail;
        const char* logged;
    } cases[] = {
        {"std::exception", [] { throw std::runtime_error("no texture"); }, "no texture"},
        {"an int", [] { throw 42; }, "not a std::exception"},
    };
    for (const auto& c : cases) {
        SceneTestContext ctx;
        CaptureSink capture;
        int failed = 0, after = 0;
        MainThreadDispatcher::Instance().Post([&] {
            ++failed;
            c.fail();
        });
        MainThreadDispatcher::Instance().Post([&] { ++after; });
        // Further frames would show a retry: a failing action put back in the queue would raise
        // failed above 1 and log again.
        ctx.Step(3);
        EXPECT_EQ(failed, 1) << c.what;
        EXPECT_EQ(after, 1) << c.what;
        EXPECT_EQ(capture.Count(LogLevel::Error, c.logged), 1) << c.what;
        EXPECT_EQ(MainThreadDispatcher::Instance().PendingCount(), 0u) << c.what;
    }
}

}  // namespace
}  // namespace platform
