#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaList.h"
#include "platform/java/JavaMap.h"
#include "platform/java/JavaProxy.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Answers one listener interface of the stand-in; keeps "method(arguments) on thread".
class RecordingListener final : public JavaProxy {
public:
    // Each pair is a Java method name and its number of arguments. A callback left out of the list
    // has no C++ method behind it, which ListenerFailureStaysOnTheSdkSide uses on purpose.
    RecordingListener(std::string interfaceName,
                      std::initializer_list<std::pair<const char*, std::size_t>> methods)
        : JavaProxy("com.zanro.sdk." + std::move(interfaceName)) {
        for (const auto& [name, arity] : methods) {
            // The lambda keeps its own std::string of the name but only a bare `this`, so the
            // listener must stay alive for as long as Java may call it.
            BindBoxed(name, arity, [this, method = std::string(name)](std::span<const JavaValue> args) {
                Record(method, args);
                return JavaValue();
            });
        }
    }

    // Hands out a copy made under the lock, so the caller can compare it while the listener thread
    // may still append. It holds only what has arrived so far: wait with AwaitAnswers first when
    // the full list matters.
    std::vector<std::string> Reports() {
        std::lock_guard lock(mutex_);
        return reports_;
    }

private:
    // Runs on whichever thread Java called from and writes that thread's name into the text, so
    // each expected line checks the thread as well as the method. For example, onShowFail with 58
    // and a message becomes "onShowFail(58, no rewarded advert is ready) on zanro-listener".
    void Record(const std::string& method, std::span<const JavaValue> args) {
        std::string text = method + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i > 0) text += ", ";
            switch (args[i].GetKind()) {
                case JavaValue::Kind::Bool: text += args[i].As<bool>() ? "true" : "false"; break;
                case JavaValue::Kind::Int: text += std::to_string(args[i].As<std::int32_t>()); break;
                // Whatever is neither Bool nor Int is read as a string and written without quotes;
                // a callback with another argument type needs a case of its own.
                default: text += args[i].As<std::string>(); break;
            }
        }
        text += ") on " + JavaClass::Find("java.lang.Thread")
                              .CallStatic<JavaObject>("currentThread")
                              .Call<std::string>("getName");
        // Taken only for the append, after the calls into Java are done, so no Java code runs
        // while the mutex is held.
        std::lock_guard lock(mutex_);
        reports_.push_back(text);
    }

    // Guards reports_, which the listener thread fills and the test thread reads.
    std::mutex mutex_;
    std::vector<std::string> reports_;
};

std::shared_ptr<RecordingListener> FocusListener() {
    // The list type is spelled out because make_shared deduces its parameter types, and a bare
    // braced list gives it nothing to deduce from.
    return std::make_shared<RecordingListener>(
        "ZanroInitFocusListener",
        std::initializer_list<std::pair<const char*, std::size_t>>{{"onInitSuccess", 0},
                                                                   {"onInitFail", 0},
                                                                   {"onPause", 0},
                                                                   {"pauseGame", 0},
                                                                   {"onResume", 0},
                                                                   {"resumeGame", 0}});
}

// The two failure callbacks take a code and a message, the others nothing. Rewarded adverts also
// need onReward, so their test builds its own list.
std::shared_ptr<RecordingListener> AdvertListener() {
    return std::make_shared<RecordingListener>(
        "ZanroAdvertListener", std::initializer_list<std::pair<const char*, std::size_t>>{{"onLoaded", 0},
                                                                                          {"onLoadFail", 2},
                                                                                          {"onShow", 0},
                                                                                          {"onShowFail", 2},
                                                                                          {"onClicked", 0},
                                                                                          {"onSkip", 0},
                                                                                          {"onClosed", 0}});
}

class SdkStandinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order matters: outcomes go back to their defaults before the service is fetched, and
        // the call list is emptied last, so nothing recorded during the setup shows up in
        // Texts("calls").
        control.CallStatic<void>("reset");
        sdk = JavaClass::Find("com.zanro.sdk.ZanroService").CallStatic<JavaObject>("getInstance");
        control.CallStatic<void>("clearCalls");
    }

    // Calls the named static method of the control, which must take no arguments and return a Java
    // list of strings, and copies the list element by element.
    std::vector<std::string> Texts(const char* method) const {
        const JavaList list(control.CallStatic<JavaObject>(method));
        std::vector<std::string> texts;
        for (int i = 0; i < list.Size(); ++i) texts.push_back(list.Object().Call<std::string>("get", {i}));
        return texts;
    }
    // Waits up to 5000 ms. ASSERT_TRUE leaves only this helper, so after a timeout the failure is
    // recorded and the calling test runs on.
    void AwaitAnswers() const { ASSERT_TRUE(control.CallStatic<bool>("awaitIdle", {std::int64_t{5000}})); }

    // Looked up when the fixture is constructed, which happens during the run and so after the
    // global test environment has started the JVM.
    JavaClass control = JavaClass::Find("com.zanro.sdk.ZanroControl");
    JavaObject sdk;
};

// The recorded text keeps the Java types apart: strings are quoted, a long ends in L, a float in
// f, and a map lists its entries. The int -1 is therefore written bare, while std::int64_t 40
// comes out as 40L; passing a plain 40 would ask for an int parameter instead.
TEST_F(SdkStandinTest, RecordsEveryCallWithItsArgumentsInOrder) {
    JavaMap values = JavaMap::Create();
    values.Put("level", "3");
    sdk.Call("showRewardAd", {"RV_GetBox", -1});
    sdk.Call("shake", {std::int64_t{40}});
    sdk.Call("onEvent", {"level_start", values});
    // Same method name as the call before, but three strings instead of a string and a map, so the
    // overload has to follow from the arguments.
    sdk.Call("onEvent", {"tap", "button", "start"});
    sdk.Call("showNative", {"Native", 100.f, 1020.f, 400.f, 300.f});
    sdk.Call("setWrapperVersions", {"engine17", "1.0.0"});
    // The default-constructed JavaValue goes over as null. It is also the fallback for an unknown
    // key, so null comes back and reads as an empty optional.
    EXPECT_FALSE(
        sdk.Call<std::optional<std::string>>("getConfigString", {"missing", JavaValue()}).has_value());
    EXPECT_THAT(
        Texts("calls"),
        ElementsAre("showRewardAd(\"RV_GetBox\", -1)", "shake(40L)",
                    "onEvent(\"level_start\", {\"level\"=\"3\"})", "onEvent(\"tap\", \"button\", \"start\")",
                    "showNative(\"Native\", 100.0f, 1020.0f, 400.0f, 300.0f)",
                    "setWrapperVersions(\"engine17\", \"1.0.0\")", "getConfigString(\"missing\", null)"));
}

TEST_F(SdkStandinTest, InitAnswersOnceOnTheListenerThreadAfterTheDelay) {
    for (const bool succeeds : {true, false}) {
        control.CallStatic<void>("setInitOutcome", {succeeds});
        control.CallStatic<void>("setInitDelayMillis", {std::int64_t{200}});
        // A new listener for each pass keeps the success report out of the list checked for the
        // failure.
        const auto listener = FocusListener();
        sdk.Call("init", {listener});
        // Holds because init returns before its answer is due; the 200 ms delay is the time this
        // check has to run in.
        EXPECT_THAT(listener->Reports(), IsEmpty());
        AwaitAnswers();
        EXPECT_THAT(listener->Reports(), ElementsAre(succeeds ? "onInitSuccess() on zanro-listener"
                                                              : "onInitFail() on zanro-listener"));
    }
}

TEST_F(SdkStandinTest, DroppedAnswersNeverComeAndLeaveTheStandInIdle) {
    // Far longer than a slow (sanitized) run takes to reach the drop, so the answer is still
    // waiting then; it is dropped, so the test never sits through the delay.
    control.CallStatic<void>("setInitDelayMillis", {std::int64_t{60000}});
    const auto listener = FocusListener();
    sdk.Call("init", {listener});
    EXPECT_TRUE(control.CallStatic<bool>("dropPending", {std::int64_t{5000}}));
    // A wait of zero must succeed at once, which shows that a dropped answer no longer counts as
    // outstanding.
    EXPECT_TRUE(control.CallStatic<bool>("awaitIdle", {std::int64_t{0}}));
    control.CallStatic<void>("setInitDelayMillis", {std::int64_t{0}});
    // The same listener is used again: the one report expected below belongs to this second init,
    // so the drop took the first answer only and left later ones alone.
    sdk.Call("init", {listener});
    AwaitAnswers();
    EXPECT_THAT(listener->Reports(), ElementsAre("onInitSuccess() on zanro-listener"));
}

// Both reward outcomes show the advert, so onReward comes between onShow and onClosed, with 0 and
// true or with 1 and false. When the advert cannot be shown, onShowFail is the whole answer and no
// onClosed follows.
TEST_F(SdkStandinTest, RewardedShowIsAnsweredOnceByItsOutcome) {
    const struct {
        const char* outcome;
        std::vector<std::string> reports;
    } cases[] = {
        {"GRANTED",
         {"onShow() on zanro-listener", "onReward(reward granted, 0, true) on zanro-listener",
          "onClosed() on zanro-listener"}},
        {"NOT_GRANTED",
         {"onShow() on zanro-listener", "onReward(reward not granted, 1, false) on zanro-listener",
          "onClosed() on zanro-listener"}},
        {"CANNOT_SHOW", {"onShowFail(58, no rewarded advert is ready) on zanro-listener"}},
    };
    for (const auto& c : cases) {
        // Only the first entry names its type: the nested braces after it take no part in the
        // deduction and are converted to that same pair.
        const auto methods = {std::pair<const char*, std::size_t>{"onLoaded", 0},
                              {"onLoadFail", 2},
                              {"onShow", 0},
                              {"onShowFail", 2},
                              {"onReward", 3},
                              {"onClicked", 0},
                              {"onSkip", 0},
                              {"onClosed", 0}};
        const auto listener = std::make_shared<RecordingListener>("ZanroRewardAdvertListener", methods);
        // Registering the new listener before the show sends this case's reports to it and not to
        // the listener of the case before.
        sdk.Call("setRewardAdCallback", {listener});
        control.CallStatic<void>("setRewardOutcome", {c.outcome});
        sdk.Call("showRewardAd", {"RV_GetBox", -1});
        AwaitAnswers();
        EXPECT_EQ(listener->Reports(), c.reports) << c.outcome;
    }
}

TEST_F(SdkStandinTest, InterstitialIsAnsweredByClosedOrShowFailure) {
    const auto listener = AdvertListener();
    sdk.Call("setInterstitalAdCallback", {listener});
    sdk.Call("showInterstitialAd", {"IV_Success", 2});
    // The first show must be fully answered before the outcome is changed below. The one listener
    // collects both shows, so its list is the first show's two reports followed by the second's
    // failure.
    AwaitAnswers();
    control.CallStatic<void>("setAdvertOutcome", {"SHOW_FAIL", 59});
    sdk.Call("showInterstitialAd");
    AwaitAnswers();
    EXPECT_THAT(listener->Reports(),
                ElementsAre("onShow() on zanro-listener", "onClosed() on zanro-listener",
                            "onShowFail(59, the advert cannot be shown) on zanro-listener"));
}

// No waiting is needed here, as the queries return their value directly and not through a
// listener.
TEST_F(SdkStandinTest, QueriesAnswerAtOnceFromTheControl) {
    EXPECT_TRUE(sdk.Call<bool>("isRewardAdReady"));
    control.CallStatic<void>("setReady", {"isRewardAdReady", false});
    EXPECT_FALSE(sdk.Call<bool>("isRewardAdReady"));
    EXPECT_EQ(sdk.Call<std::string>("getChannel"), "GooglePlay");
    control.CallStatic<void>("setChannel", {"HW007"});
    EXPECT_EQ(sdk.Call<std::string>("getChannel"), "HW007");
    // Without a stored value the caller's default of 5 comes back. Once "2" is stored, the same
    // text reads as the int 2 and as the string "2".
    EXPECT_EQ(sdk.Call<std::int32_t>("getConfigInt", {"UserGroup", 5}), 5);
    control.CallStatic<void>("setConfigValue", {"UserGroup", "2"});
    control.CallStatic<void>("setConfigValue", {"flag", "true"});
    EXPECT_EQ(sdk.Call<std::int32_t>("getConfigInt", {"UserGroup", 5}), 2);
    EXPECT_EQ(sdk.Call<std::string>("getConfigString", {"UserGroup", "none"}), "2");
    EXPECT_TRUE(sdk.Call<bool>("getConfigBool", {"flag", false}));
    EXPECT_FALSE(sdk.Call<bool>("getConfigBool", {"UserGroup", false}));
}

TEST_F(SdkStandinTest, ControlTriggersFocusAndTheSdksOwnReports) {
    const auto focus = FocusListener();
    control.CallStatic<void>("setInitDelayMillis", {std::int64_t{0}});
    sdk.Call("init", {focus});
    // The init answer has to be in before the focus changes, since the list is compared in order
    // and must start with onInitSuccess.
    AwaitAnswers();
    // The flag picks the pair of callbacks: false reports through onPause and onResume, true
    // through pauseGame and resumeGame.
    control.CallStatic<void>("loseFocus", {false});
    control.CallStatic<void>("loseFocus", {true});
    control.CallStatic<void>("returnFocus", {false});
    control.CallStatic<void>("returnFocus", {true});

    const auto common = std::make_shared<RecordingListener>(
        "ZanroCallListener", std::initializer_list<std::pair<const char*, std::size_t>>{{"onCall", 2}});
    sdk.Call("setSdkCallback", {common});
    control.CallStatic<void>("reportCommon", {990001, "config arrived"});

    const auto plain = std::make_shared<RecordingListener>(
        "ZanroUserSourceListener",
        std::initializer_list<std::pair<const char*, std::size_t>>{{"onResult", 2}});
    const auto campaign = std::make_shared<RecordingListener>(
        "ZanroUserSourceCampaignListener",
        std::initializer_list<std::pair<const char*, std::size_t>>{{"onResult", 3}});
    sdk.Call("setUserSource", {plain});
    // The report carries three values, but the plain listener's onResult takes two, so "spring"
    // reaches only the campaign listener.
    control.CallStatic<void>("reportUserSource", {true, "store", "spring"});
    // Lets the first report reach `plain` before `campaign` takes its place.
    AwaitAnswers();
    sdk.Call("setUserSource", {campaign});
    control.CallStatic<void>("reportUserSource", {false, "ads", "spring"});

    const auto switches = std::make_shared<RecordingListener>(
        "ZanroFunctionKeysSwitchListener",
        std::initializer_list<std::pair<const char*, std::size_t>>{{"onFunctionSwitchResult", 2}});
    sdk.Call("setFunctionSwitchKeys", {"Function_vorn,Function_talp", switches});
    control.CallStatic<void>("reportFunctionSwitch", {"Function_talp", true});
    AwaitAnswers();

    EXPECT_THAT(focus->Reports(),
                ElementsAre("onInitSuccess() on zanro-listener", "onPause() on zanro-listener",
                            "pauseGame() on zanro-listener", "onResume() on zanro-listener",
                            "resumeGame() on zanro-listener"));
    EXPECT_THAT(common->Reports(), ElementsAre("onCall(990001, config arrived) on zanro-listener"));
    EXPECT_THAT(plain->Reports(), ElementsAre("onResult(true, store) on zanro-listener"));
    EXPECT_THAT(campaign->Reports(), ElementsAre("onResult(false, ads, spring) on zanro-listener"));
    EXPECT_THAT(switches->Reports(),
                ElementsAre("onFunctionSwitchResult(Function_talp, true) on zanro-listener"));
    // Both registrations use the name setUserSource; the interface in the recorded text tells
    // which one was made.
    EXPECT_THAT(Texts("calls"), ::testing::Contains("setUserSource(<ZanroUserSourceCampaignListener>)"));
}

// The proxy implements the interface but binds none of its methods, so the callback fails when
// Java makes it. The failure ends up in the control's list, and the SDK still becomes idle.
TEST_F(SdkStandinTest, ListenerFailureStaysOnTheSdkSide) {
    const auto focus = std::make_shared<RecordingListener>(
        "ZanroInitFocusListener", std::initializer_list<std::pair<const char*, std::size_t>>{});
    control.CallStatic<void>("setInitDelayMillis", {std::int64_t{0}});
    sdk.Call("init", {focus});
    AwaitAnswers();
    const std::vector<std::string> failures = Texts("listenerFailures");
    // Has to stop the test on a wrong size, as the next check reads failures[0].
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_THAT(failures[0], ::testing::HasSubstr("no C++ method onInitSuccess"));
}

}  // namespace
}  // namespace platform
