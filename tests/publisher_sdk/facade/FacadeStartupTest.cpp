/*
 * Covers the facade's own state: a single SDK start, the stored login and pass counts, channel
 * reading, its life across scene loads and the review prompt. The counts live in a preference
 * store that keeps its values between tests, so tests compare with the value found at the start or
 * set their own first. Deliver() brings SDK callbacks to the game, and ctx.Step() runs a frame,
 * which also saves changed preferences.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "platform/log/CaptureSink.h"
#include "publisher_sdk/facade/ZRGAndroidCNHide.h"
#include "tests/publisher_sdk/facade/FacadeTest.h"

namespace zrg {
namespace {

using platform::LogLevel;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The review levels are static and would leak into later tests, so they go back to -1, which
// stands for no level set. Doing it in the destructor covers tests that stop early on a failure.
class FacadeStartupTest : public testing_support::FacadeTest {
protected:
    ~FacadeStartupTest() override {
        StaticOtherConfig::FirstLoginReviewLevel = -1;
        StaticOtherConfig::LaterLoginReviewLevel = -1;
    }
};

TEST_F(FacadeStartupTest, TheSdkStartsOncePerProcessAndCountsOneLogin) {
    const int logins = Stored(ZRGSDKManager::kLoginCountKey);
    sdk.InitSDK([this] { Note("first"); });
    // The second call neither starts the SDK nor counts a login, and its callback is dropped: the
    // extra frame after Deliver() gives a late "second" the chance to appear.
    sdk.InitSDK([this] { Note("second"); });
    Deliver();
    ctx.Step();
    EXPECT_THAT(Notes(), ElementsAre("first on main"));
    EXPECT_EQ(Stored(ZRGSDKManager::kLoginCountKey), logins + 1);
    const auto calls = standin.Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "init(<ZanroInitFocusListener>)"), 1);
}

// The game waits for this callback to go on, so a failed start must report back in the same way as
// a good one.
TEST_F(FacadeStartupTest, AFailedSdkStartStillRunsTheCallbackOnce) {
    standin.Call("setInitOutcome", {false});
    sdk.InitSDK([this] { Note("started"); });
    Deliver();
    EXPECT_THAT(Notes(), ElementsAre("started on main"));
}

TEST_F(FacadeStartupTest, OnlyWonLevelsRaiseThePassCount) {
    const int passes = Stored(ZRGSDKManager::kPassCountKey);
    EXPECT_TRUE(sdk.LevelEnd(5, StageResult::StageSucc));
    EXPECT_EQ(Stored(ZRGSDKManager::kPassCountKey), passes + 1);
    // The other results still return true, which means that the level end was passed on, not that
    // the level was won. Both forms of the call, with a number and with text, raise the count on a
    // win.
    for (StageResult result : {StageResult::StageFail, StageResult::StageRetry, StageResult::StageBack})
        EXPECT_TRUE(sdk.LevelEnd(5, result));
    EXPECT_EQ(Stored(ZRGSDKManager::kPassCountKey), passes + 1);
    EXPECT_TRUE(sdk.LevelEnd("6", StageResult::StageSucc));
    EXPECT_EQ(Stored(ZRGSDKManager::kPassCountKey), passes + 2);
}

TEST_F(FacadeStartupTest, ARaisedCountReachesTheFileWithinTheFrameAndStopsAtItsLimit) {
    // Opens a second store on the same file, so it sees what was really saved and not the value
    // held in memory. A missing key would show as -1.
    const auto onFile = [] {
        return platform::PreferenceStore(ZRGSDKManager::Preferences().File())
            .GetInt(ZRGSDKManager::kPassCountKey, -1);
    };
    ZRGSDKManager::Preferences().SetInt(ZRGSDKManager::kPassCountKey, ZRGSDKManager::kMaxCount - 1);
    ctx.Step();
    EXPECT_EQ(onFile(), ZRGSDKManager::kMaxCount - 1);
    // Two wins from one below the limit would give kMaxCount + 1 without the cap, so the equality
    // below shows that the count stops.
    EXPECT_TRUE(sdk.LevelEnd(5, StageResult::StageSucc));
    EXPECT_TRUE(sdk.LevelEnd(6, StageResult::StageSucc));
    ctx.Step();  // saved by the frame, not by an orderly exit
    EXPECT_EQ(onFile(), ZRGSDKManager::kMaxCount);
    // Puts the stored count back to 0 and saves it. Left at the limit, it would make tests that
    // expect the count to rise fail.
    ZRGSDKManager::Preferences().SetInt(ZRGSDKManager::kPassCountKey, 0);
    ctx.Step();
}

TEST_F(FacadeStartupTest, TheChannelTextIsReadAsAMemberNameOrNumber) {
    const struct {
        platform::JavaValue text;
        AppChannel channel;
    } cases[] = {
        {"GooglePlay", AppChannel::GooglePlay},    {"3", AppChannel::GooglePlay},
        {"android", AppChannel::AndroidRoot},      {"XM006", AppChannel::XM006},
        {"googleplay", AppChannel::None},          {"", AppChannel::None},
        {platform::JavaValue(), AppChannel::None},
    };
    // Text that is unknown, empty or null gives None instead of an error. "android" maps to
    // AndroidRoot although it is not that member's name, whereas "googleplay" fails because member
    // names must match in case.
    for (const auto& c : cases) {
        standin.Call("setChannel", {c.text});
        EXPECT_EQ(sdk.GetChannel(), c.channel) << static_cast<int>(c.channel);
    }
}

TEST_F(FacadeStartupTest, EveryChannelReadAsksTwiceAndWritesOneLineWhateverTheSwitch) {
    sdk.SetLogEnable(false);
    // Removes the setLogEnable call from the record, so the list below holds just the channel
    // read.
    standin.ClearCalls();
    platform::CaptureSink sink;
    // A null channel text is logged as nothing after "got: ", and it does not stop the second
    // request.
    standin.Call("setChannel", {platform::JavaValue()});
    sdk.GetChannel();
    EXPECT_THAT(sink.Messages(LogLevel::Info), ElementsAre("ZRGSDK channel read, got: "));
    EXPECT_THAT(standin.Calls(), ElementsAre("getChannel()", "getChannel()"));
}

TEST_F(FacadeStartupTest, ChannelGatedObjectsShowOnlyOnGooglePlay) {
    for (const char* channel : {"GooglePlay", "HW007"}) {
        // The channel has to be set before the component is added. The object's state is checked
        // right afterwards with no frame between, so the component decides at the moment it is
        // added.
        standin.Call("setChannel", {channel});
        platform::GameObject& button = platform::GameObject::Create("policy button");
        button.AddComponent<ZRGAndroidCNHide>();
        EXPECT_EQ(button.activeSelf(), std::string(channel) == "GooglePlay") << channel;
    }
}

TEST_F(FacadeStartupTest, TheFacadeIsAHiddenObjectThatSurvivesSceneLoads) {
    EXPECT_EQ(&ZRGSDKManager::Instance(), &sdk);
    platform::GameObject& object = sdk.gameObject();
    EXPECT_EQ(object.name(), "ZRGSDKManager");
    EXPECT_TRUE(object.hidden());
    // Being in the persistent scene is what keeps the object alive through the LoadScene call
    // below, after which Instance() still returns the same facade.
    EXPECT_EQ(object.scene(), &ctx.engine().scenes().persistentScene());
    platform::SceneManager::Register("empty", [] {});
    ctx.engine().scenes().LoadScene("empty");
    EXPECT_EQ(&ZRGSDKManager::Instance(), &sdk);
}

// Does without the fixture, which already has a facade of its own that Instance() would return
// instead of the placed one.
TEST(FacadeSingletonTest, AScenePlacedFacadeIsFoundAndSearchedAgainOnceItsSceneIsGone) {
    platform::SceneTestContext ctx;
    platform::GameObject& placed = platform::GameObject::Create("placed facade");
    ZRGSDKManager& scenePlaced = placed.AddComponent<ZRGSDKManager>();
    EXPECT_EQ(&ZRGSDKManager::Instance(), &scenePlaced);
    EXPECT_FALSE(placed.hidden());

    platform::SceneManager::Register("empty", [] {});
    // Loading another scene takes the placed facade with it, so `placed` and `scenePlaced` must
    // not be used from here on. Instance() has to notice that and make a new, hidden one.
    ctx.engine().scenes().LoadScene("empty");
    ZRGSDKManager& made = ZRGSDKManager::Instance();
    EXPECT_EQ(made.gameObject().name(), "ZRGSDKManager");
    EXPECT_TRUE(made.gameObject().hidden());
    made.LevelStart(1);  // its own implementation was made at creation
}

TEST_F(FacadeStartupTest, TheReviewPromptShowsOnceAtTheConfiguredLevel) {
    auto& store = ZRGSDKManager::Preferences();
    // The prompt depends on two stored values, whether it was shown and the number of logins, so
    // both are set here instead of relying on what earlier tests left.
    store.SetInt(ZRGSDKManager::kReviewShownKey, 0);
    store.SetInt(ZRGSDKManager::kLoginCountKey, 1);
    EXPECT_FALSE(sdk.CheckReviewPop(5));  // no review level set: -1

    StaticOtherConfig::FirstLoginReviewLevel = 5;
    StaticOtherConfig::LaterLoginReviewLevel = 8;
    platform::CaptureSink sink;
    EXPECT_FALSE(sdk.CheckReviewPop(4));
    EXPECT_FALSE(sdk.CheckReviewPop(8));  // the later-login level on the first login
    EXPECT_TRUE(sdk.CheckReviewPop(5));
    // The same level fails the second time because showing the prompt stored the shown flag, which
    // is checked below.
    EXPECT_FALSE(sdk.CheckReviewPop(5));
    EXPECT_THAT(sink.Messages(LogLevel::Info), ::testing::Contains("Review, login 1."));
    EXPECT_EQ(store.GetInt(ZRGSDKManager::kReviewShownKey), 1);

    store.SetInt(ZRGSDKManager::kReviewShownKey, 0);
    // From the second login on the later level counts: with 3 logins, level 5 no longer matches
    // and level 8 does. The shown flag is cleared first, as it would block both.
    store.SetInt(ZRGSDKManager::kLoginCountKey, 3);
    EXPECT_FALSE(sdk.CheckReviewPop(5));
    EXPECT_TRUE(sdk.CheckReviewPop(8));
    store.SetInt(ZRGSDKManager::kReviewShownKey, 0);
    // With no login counted, neither level applies, even though the prompt has not been shown.
    store.SetInt(ZRGSDKManager::kLoginCountKey, 0);
    EXPECT_FALSE(sdk.CheckReviewPop(5));
    EXPECT_FALSE(sdk.CheckReviewPop(8));
    // Two of the checks returned true, and just those two asked the SDK for a review.
    EXPECT_THAT(standin.Calls(), ElementsAre("review()", "review()"));
}

}  // namespace
}  // namespace zrg
