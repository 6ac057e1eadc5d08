#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaList.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "publisher_sdk/native/ZRGSDKCallback.h"

namespace zrg::testing_support {

/// Steers the SDK stand-in from a test (outcomes, reports it makes by itself) and reads what
/// crossed the bridge. Needs the running JVM with the stand-in on the class path.
class StandinControl {
public:
    StandinControl() : control_(platform::JavaClass::Find("com.zanro.sdk.ZanroControl")) {}

    /// The stand-in as in a fresh process, no calls recorded, the registry empty and nothing
    /// left queued on the dispatcher from an earlier test.
    void Reset() const {
        Call("reset");
        ClearRegistry();
        DropPosted();
    }

    /// Lets the stand-in deliver what it scheduled and drops what that posted: a test leaves
    /// nothing behind for the next one or for the end of the process.
    void Settle() const {
        AwaitAnswers();
        ClearRegistry();
        DropPosted();
    }

    void Call(std::string_view method, std::initializer_list<platform::JavaValue> args = {}) const {
        control_.CallStatic<void>(method, args);
    }

    /// Every call that reached the SDK since the last reset or ClearCalls, as name(arguments).
    std::vector<std::string> Calls() const { return Texts("calls"); }
    void ClearCalls() const { Call("clearCalls"); }
    /// What each listener call that threw told the stand-in.
    std::vector<std::string> ListenerFailures() const { return Texts("listenerFailures"); }

    /// Waits until every answer the stand-in scheduled has reached the bridge's listeners.
    void AwaitAnswers() const {
        ASSERT_TRUE(control_.CallStatic<bool>("awaitIdle", {std::int64_t{5000}}))
            << "the stand-in did not answer";
    }

    static void ClearRegistry() { ZRGSDKCallback::ClearAll(); }

private:
    static void DropPosted() { platform::MainThreadDispatcher::Instance().RunPending(1e12); }

    std::vector<std::string> Texts(const char* method) const {
        const platform::JavaList list(control_.CallStatic<platform::JavaObject>(method));
        std::vector<std::string> texts;
        for (int i = 0; i < list.Size(); ++i) texts.push_back(list.Object().Call<std::string>("get", {i}));
        return texts;
    }

    platform::JavaClass control_;
};

}  // namespace zrg::testing_support
