/*
 * Checks the in-level display together with the touch panel, the player and the box bar it is
 * wired to. Each test starts the real game scene, then either shows the display directly or starts
 * a level, which shows it. Calls that change the scene run through InFrame, and frames are stepped
 * before results that need them are read.
 */
#include <gtest/gtest.h>

#include "game/input/JoysticksPanel.h"
#include "game/screens/GameUI.h"
#include "platform/animation/Animation.h"
#include "platform/math/Quaternion.h"
#include "tests/game/screens/ScreensSceneTest.h"

namespace game::testing_support {
namespace {

using platform::Vector2;

// The in-level display in the game scene: its showing, its touch panel and its marker.
class GameUITest : public ScreensSceneTest {
protected:
    static GameUI& display() { return *screens().gameUI; }
    static JoysticksPanel& panel() { return *display().touch; }
};

TEST_F(GameUITest, EveryShowingSetsTheSameTwoCallbacksAndLeavesThePanelsOthers) {
    StartQuietly();
    int begins = 0;
    panel().BeginJoysticks.Add([&begins](bool) { ++begins; });
    // Showing twice tells setting from adding: callbacks that were appended would leave a size of
    // 2 after the second pass.
    for (int showing = 0; showing < 2; ++showing) {
        InFrame([] { display().ShowUI(); });
        EXPECT_EQ(panel().OnTouchStart.size(), 1u);
        EXPECT_TRUE(panel().OnTouchStart.Contains(GameUI::TouchCallback()));
        EXPECT_EQ(panel().UpdateDrag.size(), 1u);
        EXPECT_TRUE(panel().UpdateDrag.Contains(GameUI::DragCallback()));
        // The one entry is the test's own handler, so showing the display neither clears this
        // event nor adds to it.
        EXPECT_EQ(panel().BeginJoysticks.size(), 1u);
    }
    EXPECT_TRUE(panel().isMove);
}

TEST_F(GameUITest, TheFingerOnThePlayAreaReachesThePlayer) {
    StartQuietly();
    InFrame([] { manager().StartGame(); });  // the hand holds slot 0's empty box, the capture tool
    ctx.StepSeconds(0.5);
    // Read before the press, as the drag is measured against the view the level starts with.
    const platform::Quaternion view = player().viewNode->localRotation();

    platform::Input::Current().Press({540.f, 1300.f});
    ctx.Step();
    EXPECT_TRUE(player().touchIsOn);
    EXPECT_TRUE(player().beamOn);
    // Only x changes, so the drag turns the view about the vertical axis: 100 pixels at 0.1
    // degrees each make 10 degrees.
    platform::Input::Current().Move({640.f, 1300.f});
    ctx.Step();
    // A drag of 100 pixels to the right turns the view 10 degrees.
    const platform::Vector3 turned = platform::rotation::EulerAngles(player().viewNode->localRotation());
    EXPECT_NE(player().viewNode->localRotation(), view);
    EXPECT_NEAR(turned.y, platform::rotation::EulerAngles(view).y + 10.f, 0.01f);
    platform::Input::Current().Release({640.f, 1300.f});
    ctx.Step();
    EXPECT_FALSE(player().touchIsOn);
    EXPECT_FALSE(player().beamOn);
}

TEST_F(GameUITest, TheAimMarkerSitsAtTheScreenCentreAndTheCaptureBarStartsEmpty) {
    StartQuietly();
    InFrame([] { manager().StartGame(); });
    ctx.StepSeconds(0.5);
    // Half of a 1080 × 1920 screen in each direction.
    EXPECT_FLOAT_EQ(display().starUI->position().x, 540.f);
    EXPECT_FLOAT_EQ(display().starUI->position().y, 960.f);
    EXPECT_FLOAT_EQ(display().bar->fillAmount(), 0.f);
    EXPECT_FALSE(display().errorAni->isPlaying());
}

TEST_F(GameUITest, ShowingItPutsTheBoxBarIntoPlayMode) {
    UserData record;
    record.boxSlots.assign(6, UserMonsterConfig{});
    // Slot 1 needs a monster, because an empty slot shows no remove button in edit mode and the
    // change to play mode could not be seen.
    record.boxSlots[1].boxMonsterId = "slime";
    StoreRecord(record);
    StartQuietly();
    ctx.Step();
    ASSERT_TRUE(Shown(Item(1).removeNode));  // edit mode on the main page
    InFrame([] { display().ShowUI(); });
    ctx.Step();
    EXPECT_FALSE(Shown(Item(1).removeNode));
    EXPECT_FALSE(Item(1).ClickBtn->onClick.empty());  // a tap takes the box into the hand
}

}  // namespace
}  // namespace game::testing_support
