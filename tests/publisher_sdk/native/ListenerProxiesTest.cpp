#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/SceneTestContext.h"
#include "platform/log/CaptureSink.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "publisher_sdk/enums/ZRGEnumText.h"
#include "publisher_sdk/native/AndroidBannerADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidFunctionSwitchCalllback.h"
#include "publisher_sdk/native/AndroidInterADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidProxyCallback.h"
#include "publisher_sdk/native/AndroidRewardADZRGAdCallback.h"
#include "publisher_sdk/native/AndroidZRGCommonCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllback.h"
#include "publisher_sdk/native/AndroidZRGUserSourceCalllbackWithCampaignName.h"
#include "publisher_sdk/native/StaticOtherConfig.h"
#include "publisher_sdk/native/ZRGNativeInterface.h"
#include "tests/publisher_sdk/native/StandinControl.h"
#include "tests/publisher_sdk/native/ThreadNotes.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The SDK's reports reach the registry through the listener proxies over the real JVM: posted
// ones on the main thread during the next frame, the others at once on the SDK's thread.
class ListenerProxiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        standin.Reset();
        standin.Call("setShowDelayMillis", {std::int64_t{0}});
        standin.Call("setInitDelayMillis", {std::int64_t{0}});
    }
    // The stored callbacks capture this fixture, so late answers must be waited for and the
    // registry emptied while its members still exist.
    void TearDown() override { standin.Settle(); }
    // The switch is static and outlives the test; restoring it here also covers a test that stops
    // early at a failed assertion.
    ~ListenerProxiesTest() override { StaticOtherConfig::IsLogEnable = true; }

    /// Lets the stand-in deliver its answers, then runs one frame.
    void Deliver() {
        // The order matters: the step runs only what is already posted, so a report that came
        // after it would wait for a later frame.
        standin.AwaitAnswers();
        ctx.Step();
    }
    // ThreadNotes adds the calling thread to the text, which is where endings such as "on main"
    // and "on sdk thread" come from.
    void Note(const std::string& what) { notes.Note(what); }
    std::vector<std::string> Notes() { return notes.Get(); }

    testing_support::StandinControl standin;
    platform::SceneTestContext ctx;
    ZRGNativeInterface& native = ZRGNativeInterface::Instance();
    testing_support::ThreadNotes notes;
};

TEST_F(ListenerProxiesTest, InitAnswerRunsTheCallbackOnceOnTheNextFrame) {
    // Success and failure lead to the same callback, which takes no argument; the game learns only
    // that init has ended.
    for (const bool succeeds : {true, false}) {
        notes.Clear();
        standin.Call("setInitOutcome", {succeeds});
        native.Init([this] { Note("init"); });
        standin.AwaitAnswers();
        EXPECT_THAT(Notes(), IsEmpty());  // not before the frame
        ctx.Step();
        EXPECT_THAT(Notes(), ElementsAre("init on main"));
        // Running the callback also emptied its slot, so the second round has to pass a new one to
        // Init.
        EXPECT_FALSE(ZRGSDKCallback::initCallback.IsSet());
    }
}

TEST_F(ListenerProxiesTest, OfTwoInitReportsOnlyTheFirstReachesTheCallback) {
    // The slot is filled directly and the listener called from the test's own thread. Both reports
    // are posted before the step; the first takes the callback out and the second finds nothing.
    ZRGSDKCallback::initCallback.Store([this] { Note("init"); });
    AndroidProxyCallback proxy;
    proxy.onInitSuccess();
    proxy.onInitFail();
    ctx.Step();
    EXPECT_THAT(Notes(), ElementsAre("init on main"));
}

TEST_F(ListenerProxiesTest, FocusReportsReachTheKeptFocusCallback) {
    // Init without a callback, delivered at once, so its answer is out of the way before focus is
    // reported.
    native.Init(nullptr);
    Deliver();
    native.SetGameFocusListener([this](bool focus) { Note(focus ? "focus" : "no focus"); });
    // Both argument values give the same "no focus", and returnFocus behaves likewise, so the game
    // cannot tell the two cases apart. Four notes from one registration show that this slot is
    // kept.
    standin.Call("loseFocus", {false});
    standin.Call("loseFocus", {true});
    Deliver();
    standin.Call("returnFocus", {false});
    standin.Call("returnFocus", {true});
    Deliver();
    EXPECT_THAT(Notes(),
                ElementsAre("no focus on main", "no focus on main", "focus on main", "focus on main"));
}

TEST_F(ListenerProxiesTest, TheCallbackRegisteredWhenTheFrameRunsIsTheOneThatRuns) {
    native.Init(nullptr);
    Deliver();
    native.SetGameFocusListener([this](bool) { Note("old"); });
    standin.Call("loseFocus", {false});
    standin.AwaitAnswers();
    // Replaced after the report was posted but before the frame. The posted work looks into the
    // slot only when it runs, so the old callback is never called.
    native.SetGameFocusListener([this](bool) { Note("new"); });
    ctx.Step();
    EXPECT_THAT(Notes(), ElementsAre("new on main"));
}

TEST_F(ListenerProxiesTest, InterstitialCloseOrFailureRunsItsCallbackOnce) {
    native.setInterstitalAdCallback(std::make_shared<AndroidInterADZRGAdCallback>());
    for (const char* outcome : {"CLOSED", "SHOW_FAIL"}) {
        notes.Clear();
        standin.Call("setAdvertOutcome", {outcome, 58});
        // Stored again in each round because the run empties the slot; without this the second
        // outcome would find nothing to call.
        ZRGSDKCallback::interstitialCallback.Store([this] { Note("interstitial"); });
        native.showInterstitialAd("IV_Success", IVADType::IV2);
        Deliver();
        EXPECT_THAT(Notes(), ElementsAre("interstitial on main")) << outcome;
    }
    // A failure followed by a close for one request: once.
    notes.Clear();
    ZRGSDKCallback::interstitialCallback.Store([this] { Note("interstitial"); });
    AndroidInterADZRGAdCallback proxy;
    // One request can end in two reports. Whichever posted work runs first takes the callback, so
    // the game does not continue twice.
    proxy.onShowFail(57, "failed");
    proxy.onClosed();
    ctx.Step();
    EXPECT_THAT(Notes(), ElementsAre("interstitial on main"));
}

TEST_F(ListenerProxiesTest, InterstitialShowFailureLogsTheTextOfItsCode) {
    AndroidInterADZRGAdCallback proxy;
    // Codes 59 and 58 have texts of their own; 3 gets the same text as 57, so an unlisted code
    // still logs something.
    const struct {
        int code;
        const char* text;
    } cases[] = {{59, "The advert is ready but cannot show."},
                 {58, "The advert is not yet ready. "},
                 {57, "The advert failed to be shown. "},
                 {3, "The advert failed to be shown. "}};
    for (const auto& c : cases) {
        platform::CaptureSink sink;
        proxy.onShowFail(c.code, "message not logged");
        // The exact list shows that the message handed over by the SDK does not reach the log,
        // only the method name and the text for the code.
        EXPECT_THAT(sink.Messages(LogLevel::Info), ElementsAre("onShowFail", c.text)) << c.code;
    }
    // Lets whatever the reports posted run inside this test, where the interstitial slot is empty.
    ctx.Step();
}

TEST_F(ListenerProxiesTest, RewardClicksReachTheKeptClickCallback) {
    native.SetRewardClickListener([this] { Note("click"); });
    AndroidRewardADZRGAdCallback proxy;
    proxy.onClicked();
    proxy.onClicked();
    EXPECT_THAT(Notes(), IsEmpty());
    ctx.Step();
    // Two clicks give two notes, so unlike the close callbacks this one stays registered after it
    // has run.
    EXPECT_THAT(Notes(), ElementsAre("click on main", "click on main"));
}

TEST_F(ListenerProxiesTest, ARewardedCloseAloneRunsNothing) {
    // Neither slot may be touched by show, skip and close: the outcome of a rewarded advert has to
    // come from another report, such as onReward.
    ZRGSDKCallback::rewardCallback.Store([this](bool) { Note("reward"); });
    ZRGSDKCallback::showFailedCallback.Store([this] { Note("failed"); });
    AndroidRewardADZRGAdCallback proxy;
    proxy.onShow();
    proxy.onSkip();
    proxy.onClosed();
    ctx.Step();
    EXPECT_THAT(Notes(), IsEmpty());
    EXPECT_TRUE(ZRGSDKCallback::rewardCallback.IsSet());
    EXPECT_TRUE(ZRGSDKCallback::showFailedCallback.IsSet());
}

TEST_F(ListenerProxiesTest, GeneralResultsRunOnceOnTheSdkThread) {
    native.SetSDKCommonCallback(std::make_shared<AndroidZRGCommonCalllback>());
    // Notes the code as a number, so a value without a name in the enum can be seen too.
    const auto noteCode = [this](CommonCallbackCode code, const std::string& msg) {
        Note(std::to_string(static_cast<int>(code)) + " " + msg);
    };
    ZRGSDKCallback::commonCallbackAction.Store(noteCode);
    standin.Call("reportCommon", {990001, "config arrived"});
    // There is no step in this test: the callback has already run on the SDK's thread when the
    // wait ends, so a callback stored here must not assume the main thread.
    standin.AwaitAnswers();
    standin.Call("reportCommon", {990002, "second"});  // finds the slot empty
    standin.AwaitAnswers();
    // A code that is no member passes unchanged.
    ZRGSDKCallback::commonCallbackAction.Store(noteCode);
    standin.Call("reportCommon", {5, "other"});
    standin.AwaitAnswers();
    // Three reports, two notes: "second" is missing because the first report had emptied the slot
    // and it was filled again only afterwards.
    EXPECT_THAT(Notes(), ElementsAre("990001 config arrived on sdk thread", "5 other on sdk thread"));
}

// Reports racing on a once-only slot: the callback is taken out before it runs, so only one of
// them finds it, however long it runs.
TEST_F(ListenerProxiesTest, OfSimultaneousGeneralResultsOnlyOneReachesTheCallback) {
    native.SetSDKCommonCallback(std::make_shared<AndroidZRGCommonCalllback>());
    StaticOtherConfig::IsLogEnable = false;  // 1,600 debug lines say nothing here
    constexpr int kRounds = 100;
    std::vector<int> runsPerRound;
    // Repeated because a race may not show in a single try; each round starts with a newly filled
    // slot.
    for (int round = 0; round < kRounds; ++round) {
        std::atomic<int> runs{0};
        // The callback refers to a counter that lives for one round, so reportCommonAtOnce must
        // not return before its 16 reports are through; the count is read right after it.
        ZRGSDKCallback::commonCallbackAction.Store([&runs](CommonCallbackCode, const std::string&) {
            runs.fetch_add(1);
            // Keeps the callback busy while the other reports arrive. If the slot were cleared
            // only after the call, several of them would still find it filled and the count would
            // rise above 1.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        standin.Call("reportCommonAtOnce", {16, 990001, "config arrived"});
        runsPerRound.push_back(runs.load());
    }
    // A 0 would mean a lost report and a 2 a callback run twice; both fail.
    EXPECT_THAT(runsPerRound, Each(1));
    EXPECT_THAT(standin.ListenerFailures(), IsEmpty());
}

TEST_F(ListenerProxiesTest, UserSourceResultsRunOnceOnTheSdkThread) {
    ZRGSDKCallback::userSourceCallbackAction.Store(
        [this](bool organic, const std::string& source) { Note(source + (organic ? " organic" : " paid")); });
    native.SetUserSourceCallback(std::make_shared<AndroidZRGUserSourceCalllback>());
    standin.Call("reportUserSource", {true, "store", "spring"});
    standin.AwaitAnswers();
    // The same report again finds the slot empty and adds no note.
    standin.Call("reportUserSource", {true, "store", "spring"});
    standin.AwaitAnswers();

    // The form with a campaign name has its own slot and its own listener; the listener that was
    // registered decides which slot a report reads.
    ZRGSDKCallback::userSourceCallbackWithCampaignNameAction.Store(
        [this](bool, const std::string& source, const std::string& campaign) {
            Note(source + "/" + campaign);
        });
    native.SetUserSourceCallback(std::make_shared<AndroidZRGUserSourceCalllbackWithCampaignName>());
    standin.Call("reportUserSource", {false, "ads", "spring"});
    standin.AwaitAnswers();
    EXPECT_THAT(Notes(), ElementsAre("store organic on sdk thread", "ads/spring on sdk thread"));
}

TEST_F(ListenerProxiesTest, FunctionSwitchKeysParseByExactNameAndTheCallbackIsKept) {
    // Stored once for two accepted reports, and still set at the end, since the switches arrive
    // one key at a time.
    ZRGSDKCallback::functionSwitchCallback.Store(
        [this](FunctionType key, bool on) { Note(ZRGEnumText::Name(key) + (on ? " on" : " off")); });
    native.SetFunctionSwitchCalllback({FunctionType::Function_talp, FunctionType::Function_IA},
                                      std::make_shared<AndroidFunctionSwitchCalllback>());
    platform::CaptureSink sink;
    standin.Call("reportFunctionSwitch", {"Function_talp", true});
    // Differs from the first key only in its small 'f', which is enough for the name not to parse.
    // The callback is not run, and the next report still gets through.
    standin.Call("reportFunctionSwitch", {"function_talp", true});
    standin.Call("reportFunctionSwitch", {"Function_IA", false});
    standin.AwaitAnswers();
    EXPECT_THAT(Notes(), ElementsAre("Function_talp on on sdk thread", "Function_IA off on sdk thread"));
    // The wrong key goes back to the SDK as a failure of its listener call.
    const auto failures = standin.ListenerFailures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], ::testing::HasSubstr("function_talp"));
    EXPECT_TRUE(ZRGSDKCallback::functionSwitchCallback.IsSet());
    EXPECT_EQ(sink.Count(LogLevel::Info), 0);  // this listener writes no debug line
}

// The registry's own setters fill the slots the listeners read, as the bridge's writers do.
TEST_F(ListenerProxiesTest, AReportAfterEachSetterReachesTheStoredCallback) {
    // A row joins a setter with the listener call that should reach what it stored. The name is
    // there only for the failure text.
    struct Row {
        const char* setter;
        std::function<void(std::function<void()> note)> set;
        std::function<void()> report;
    };
    const Row rows[] = {
        {"SetInitCallback", [](auto note) { ZRGSDKCallback::SetInitCallback(note); },
         [] { AndroidProxyCallback().onInitSuccess(); }},
        {"SetGameFocusCallback",
         [](auto note) {
             // The callbacks in these rows pass on the note only if the arguments are the expected
             // ones, so a count of 1 proves the values as well as the call. Here onPause has to
             // arrive as hasFocus false.
             ZRGSDKCallback::SetGameFocusCallback([note](bool hasFocus) {
                 if (!hasFocus) note();
             });
         },
         [] { AndroidProxyCallback().onPause(); }},
        {"SetZRGUserSourceCallback (two arguments)",
         [](auto note) {
             ZRGSDKCallback::SetZRGUserSourceCallback([note](bool organic, const std::string& source) {
                 if (organic && source == "store") note();
             });
         },
         [] { AndroidZRGUserSourceCalllback().onResult(true, "store"); }},
        {"SetZRGUserSourceCallback (three arguments)",
         [](auto note) {
             // The overload is chosen by the parameters of the lambda: two go to the plain slot,
             // three to the one with a campaign name.
             ZRGSDKCallback::SetZRGUserSourceCallback(
                 [note](bool, const std::string& source, const std::string& campaign) {
                     if (source == "ads" && campaign == "spring") note();
                 });
         },
         [] { AndroidZRGUserSourceCalllbackWithCampaignName().onResult(false, "ads", "spring"); }},
        {"SetFunctionSwitchCalllback",
         [](auto note) {
             ZRGSDKCallback::SetFunctionSwitchCalllback([note](FunctionType key, bool on) {
                 if (key == FunctionType::Function_IA && on) note();
             });
         },
         [] { AndroidFunctionSwitchCalllback().onFunctionSwitchResult("Function_IA", true); }},
        {"SetZRGCommonCallback",
         [](auto note) {
             // The listener gets the bare number 990001 and the callback the enum member, so the
             // row also checks the conversion between them.
             ZRGSDKCallback::SetZRGCommonCallback([note](CommonCallbackCode code, const std::string& msg) {
                 if (code == CommonCallbackCode::FirebaseOnlineParamGet_Succ && msg == "got") note();
             });
         },
         [] { AndroidZRGCommonCalllback().onCall(990001, "got"); }},
        {"SetRewardClickCallback", [](auto note) { ZRGSDKCallback::SetRewardClickCallback(note); },
         [] { AndroidRewardADZRGAdCallback().onClicked(); }},
    };
    for (const Row& row : rows) {
        // The stored callback refers to this counter, so the step must run posted work before the
        // row ends and the counter is gone.
        int runs = 0;
        row.set([&runs] { ++runs; });
        row.report();
        ctx.Step();  // the posted reports run in the next frame
        EXPECT_EQ(runs, 1) << row.setter;
    }
}

TEST_F(ListenerProxiesTest, BannerReportsOnlyLog) {
    AndroidBannerADZRGAdCallback proxy;
    platform::CaptureSink sink;
    proxy.onLoaded();
    proxy.onLoadFail(3, "no fill");
    proxy.onShow();
    proxy.onShowFail(4, "hidden");
    proxy.onClicked();
    proxy.onSkip();
    proxy.onClosed();
    // Both failures log the code and the SDK's message, unlike the interstitial listener, which
    // logs a text of its own.
    EXPECT_THAT(sink.Messages(LogLevel::Info),
                ElementsAre("onLoaded", "Banner onLoadFail: 3, msg is no fill", "onShow",
                            "Banner onShowFail: 4, msg is hidden", "onClicked", "onSkip", "onClosed"));
    // Nothing is queued for the main thread, so a banner report cannot reach a game callback in a
    // later frame.
    EXPECT_EQ(platform::MainThreadDispatcher::Instance().PendingCount(), 0u);
}

TEST_F(ListenerProxiesTest, WithLoggingOffListenersActTheSameAndWriteNothing) {
    StaticOtherConfig::IsLogEnable = false;
    platform::CaptureSink sink;
    ZRGSDKCallback::rewardCallback.Store([this](bool granted) { Note(granted ? "granted" : "not granted"); });
    AndroidRewardADZRGAdCallback reward;
    reward.onLoadFail(1, "x");
    // The last argument becomes the callback's "granted" flag; the switch for logging must not
    // stand in the way of the reward.
    reward.onReward("done", 0, true);
    AndroidZRGCommonCalllback common;
    // No general callback is stored in this test, so this also shows that a report to an empty
    // slot passes quietly.
    common.onCall(990001, "x");
    ctx.Step();
    EXPECT_THAT(Notes(), ElementsAre("granted on main"));
    // Looks at entries of any level, so a warning or an error would fail here as well.
    EXPECT_THAT(sink.Entries(), IsEmpty());
}

}  // namespace
}  // namespace zrg
