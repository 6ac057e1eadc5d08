/*
 * Exercises a list of listeners that are called in the order they were added. Logs of calls and
 * counters show which entries ran, through removal, changes made during an invocation, replacement
 * and copying.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Callback.h"

namespace platform {
namespace {

TEST(Callback, InvokesInOrderAndRemovesTheLastEqualEntry) {
    std::vector<std::string> calls;
    Callback<int> callback;
    // Copies of a listener compare equal, which lets Remove find an entry later through the
    // variable kept here.
    const Listener<int> a([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const Listener<int> b([&](int v) { calls.push_back("b" + std::to_string(v)); });
    callback.Add(a);
    callback.Add(b);
    callback.Add(a);
    callback.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a1"}));

    calls.clear();
    callback.Remove(a);  // the second a goes, the first stays
    callback.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2"}));

    calls.clear();
    callback.Remove(Listener<int>([](int) {}));  // never added: nothing changes
    callback.Remove(b);
    callback.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a3"}));

    callback.RemoveAllListeners();
    EXPECT_TRUE(callback.empty());
    callback.Invoke(4);  // unset: nothing happens
    EXPECT_EQ(calls.size(), 1u);
}

TEST(Callback, ListenersChangedDuringInvokeTakeEffectNextTime) {
    int calls = 0;
    Callback<> callback;
    Listener<> self;
    // The variable is declared first and assigned afterwards so that the lambda can capture it by
    // reference and remove itself.
    self = Listener<>([&] {
        ++calls;
        callback.Remove(self);
        // Added during the first invocation but not run in it, so the count is 1; the second
        // invocation runs this entry alone and makes it 11.
        callback.Add([&] { calls += 10; });
    });
    callback.Add(self);
    callback.Invoke();
    EXPECT_EQ(calls, 1);
    callback.Invoke();
    EXPECT_EQ(calls, 11);
}

TEST(Callback, SetReplacesAndCopiesStartEmpty) {
    int calls = 0;
    Callback<> callback;
    callback.Add([&] { calls += 1; });
    const Listener<> only([&] { calls += 100; });
    callback.Set(only);
    EXPECT_EQ(callback.size(), 1u);
    EXPECT_TRUE(callback.Contains(only));

    // The listeners stay with the original, so invoking the copy adds nothing and the total of 100
    // comes from the original.
    const Callback<> copy = callback;
    EXPECT_TRUE(copy.empty());
    copy.Invoke();
    callback.Invoke();
    EXPECT_EQ(calls, 100);
}

}  // namespace
}  // namespace platform
