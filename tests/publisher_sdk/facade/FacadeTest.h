#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneTestContext.h"
#include "publisher_sdk/facade/ZRGSDKManager.h"
#include "publisher_sdk/native/StaticOtherConfig.h"
#include "tests/publisher_sdk/facade/PreferenceFolder.h"
#include "tests/publisher_sdk/native/StandinControl.h"
#include "tests/publisher_sdk/native/ThreadNotes.h"

namespace zrg::testing_support {

/// A fresh engine with the facade of the game, over the stand-in SDK answering without delay.
class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ZRGNativeInterface::Instance();  // the SDK object is looked up before the calls are recorded
        standin.Reset();
        standin.Call("setShowDelayMillis", {std::int64_t{0}});
        standin.Call("setInitDelayMillis", {std::int64_t{0}});
    }
    void TearDown() override { standin.Settle(); }
    ~FacadeTest() override { StaticOtherConfig::IsLogEnable = true; }

    /// Starts the SDK and delivers its answer, leaving no recorded call.
    void StartSdk() {
        sdk.InitSDK(nullptr);
        Deliver();
        standin.ClearCalls();
    }
    /// Lets the stand-in deliver its answers, then runs one frame.
    void Deliver() {
        standin.AwaitAnswers();
        ctx.Step();
    }
    void Note(const std::string& what) { notes.Note(what); }
    std::vector<std::string> Notes() { return notes.Get(); }
    static int Stored(const char* key) { return ZRGSDKManager::Preferences().GetInt(key, 0); }

    StandinControl standin;
    platform::SceneTestContext ctx;
    ZRGSDKManager& sdk = ZRGSDKManager::Instance();
    ThreadNotes notes;
};

}  // namespace zrg::testing_support
