/*
 * Checks what happens when a level ends and when the player leaves the game-over screen. EndLevel
 * plays the common part: it stores a record, starts the game and a level, then shows the screen as
 * won or lost. The tests read the recorded sounds and SDK calls, the stored record and the visible
 * nodes, and some go on to tap Back. The Take functions hand over what was recorded since they
 * were last called, so the order in which they are called matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/screens/GameOverUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/MainPageUI.h"
#include "game/world/Box.h"
#include "platform/physics/Rigidbody.h"
#include "tests/game/screens/ScreensSceneTest.h"

namespace game::testing_support {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The end of a level: what the game-over screen asks of the publisher, and its back buttons.
class GameOverUITest : public ScreensSceneTest {
protected:
    /// Starts level `levelIndex` and ends it as won or lost.
    void EndLevel(bool isWin, int levelIndex = 2, bool nativeReady = false) {
        // The record has to be stored before the game starts, since the level to play comes from
        // it.
        UserData record;
        record.levelIndex = levelIndex;
        StoreRecord(record);
        StartQuietly();
        InFrame([] { manager().StartGame(); });
        ctx.StepSeconds(0.5);
        standin.Call("setReady", {"isNativeReady", nativeReady});
        // Drops the sounds and calls made by starting the level, so that a test sees just those
        // caused by ending it.
        TakeOneShots();
        TakeSdkCalls();
        InFrame([isWin] { screens().gameOverUI->ShowUI(isWin); });
        ctx.StepSeconds(0.5);
    }
    // ScreenSet holds this screen as a plain UI; the cast is unchecked and relies on the object
    // being a GameOverUI.
    static GameOverUI& over() { return static_cast<GameOverUI&>(*screens().gameOverUI); }
};

TEST_F(GameOverUITest, AWinStopsTheLevelAsksForTheSuccessAdvertsAndReportsTheLevel) {
    EndLevel(true);
    EXPECT_FALSE(set().isGameRunning);
    EXPECT_TRUE(over().gameObject().activeSelf());
    EXPECT_TRUE(Shown(over().winNode));
    EXPECT_FALSE(Shown(over().loseNode));
    EXPECT_THAT(TakeOneShots(), ElementsAre("win"));
    // The level index counts from 0 and the report from 1, so index 2 is sent as "3". The second
    // argument of levelEnd is 0 for a win and 1 for a loss.
    EXPECT_THAT(TakeSdkCalls(), ElementsAre("isNativeReady()", "showInterstitialAd(\"IV_Success\", 0)",
                                            "levelEnd(\"3\", 0)"));
    EXPECT_EQ(StoredRecord().interstitialCount, 1);
}

TEST_F(GameOverUITest, ALossAsksForTheFailAdvertsAndReportsTheFailure) {
    EndLevel(false);
    EXPECT_TRUE(Shown(over().loseNode));
    EXPECT_FALSE(Shown(over().winNode));
    EXPECT_THAT(TakeOneShots(), ElementsAre("lose"));
    EXPECT_THAT(TakeSdkCalls(),
                ElementsAre("isNativeReady()", "showInterstitialAd(\"IV_Fail\", 0)", "levelEnd(\"3\", 1)"));
}

TEST_F(GameOverUITest, AReadyNativeAdvertIsShownInTheAdvertArea) {
    EndLevel(true, 0, true);
    const std::vector<std::string> calls = TakeSdkCalls();
    // A ready native advert adds one call, between the readiness query and the interstitial. Its
    // remaining arguments are left open, so only the start of the call is compared.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0], "isNativeReady()");
    EXPECT_THAT(calls[1], HasSubstr("showNative(\"\", "));
    EXPECT_EQ(calls[2], "showInterstitialAd(\"IV_Success\", 0)");
    EXPECT_EQ(calls[3], "levelEnd(\"1\", 0)");
}

TEST_F(GameOverUITest, TheWinBackButtonAdvancesSavesAndReturnsToTheNextMap) {
    EndLevel(true);
    // A copy of the reference, taken before the tap: manager().nowMap is replaced by the next map,
    // and this one turns false once the old map is destroyed.
    const platform::Ref<Map> oldMap = manager().nowMap;
    TakeOneShots();
    TakeSdkCalls();
    Tap(Part(over().winNode->transform(), "Back"));
    // hideNative() is called even though no native advert was shown in this run.
    EXPECT_THAT(TakeSdkCalls(), ElementsAre("hideNative()", "shake(40L)"));
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_EQ(set().userData->levelIndex, 3);
    EXPECT_EQ(StoredRecord().levelIndex, 3);
    EXPECT_FALSE(over().gameObject().activeSelf());
    EXPECT_FALSE(screens().gameUI->gameObject().activeSelf());
    EXPECT_TRUE(screens().mainPageUI->gameObject().activeSelf());
    EXPECT_EQ(static_cast<MainPageUI&>(*screens().mainPageUI).levelLab->text, "Level 4");
    EXPECT_FALSE(oldMap);
    EXPECT_EQ(manager().nowMap->gameObject().name(), "Map_" + set().matter->allLevel[3].LevelId);
}

TEST_F(GameOverUITest, TheLoseBackButtonKeepsTheLevelAndTheStoredRecord) {
    EndLevel(false);
    // Taken after the level has ended, so whatever the ending itself stored is already in it and
    // the comparison covers the Back button alone. Comparing the JSON covers each field that is
    // written out.
    const UserData before = StoredRecord();
    TakeOneShots();
    TakeSdkCalls();
    Tap(Part(over().loseNode->transform(), "Back"));
    EXPECT_THAT(TakeSdkCalls(), ElementsAre("hideNative()", "shake(40L)"));
    EXPECT_THAT(TakeOneShots(), ElementsAre("click"));
    EXPECT_EQ(set().userData->levelIndex, 2);
    EXPECT_EQ(StoredRecord().ToJson(), before.ToJson());
    EXPECT_TRUE(screens().mainPageUI->gameObject().activeSelf());
    EXPECT_EQ(static_cast<MainPageUI&>(*screens().mainPageUI).levelLab->text, "Level 3");
}

// The level's box leaves with the level: the main page shows no hand, whether the box was
// held or still flying when the level ended.
TEST_F(GameOverUITest, BackOnTheMainPageTheHandIsEmpty) {
    for (const bool flying : {false, true}) {
        SCOPED_TRACE(flying ? "a box in flight" : "a box in the hand");
        // The held box goes with a win and the flying box with a loss, so the two passes also
        // cover both Back buttons.
        EndLevel(!flying);
        if (flying) {
            InFrame([] { player().TakeBox("slime", 1); });
            Box& box = *player().usingBox;
            // Without gravity the box thrown upwards does not drop back to the ground, and is
            // still in flight when Back is tapped.
            box.rg->SetUseGravity(false);
            box.ThrowIt({0.f, 1.f, 0.f});
            ctx.Step();
        }
        // Kept apart from player().usingBox, to tell a destroyed box from one the player has
        // merely let go of.
        const platform::Ref<Box> box = player().usingBox;
        ASSERT_TRUE(box);
        Tap(Part((flying ? over().loseNode : over().winNode)->transform(), "Back"));
        EXPECT_TRUE(screens().mainPageUI->gameObject().activeSelf());
        EXPECT_FALSE(box);
        EXPECT_FALSE(player().usingBox);
        EXPECT_EQ(player().boxNode->childCount(), 0);
    }
}

}  // namespace
}  // namespace game::testing_support
