/*
 * Checks a frame counter that refreshes on half-second marks of real time and draws its value as a
 * label. The fixture steps to the first refresh and proves on the way that the reading stays 0;
 * the tests go on from there through steady frames, a long stall and the drawn label.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/screens/GameFps.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/ui/GUI.h"

namespace game {
namespace {

class GameFpsTest : public ::testing::Test {
protected:
    /// Steps frames until the first refresh; answers how many it took.
    int StepToFirstRefresh() {
        int frames = 0;
        // The clock must be past 0.5, not merely at it, for the first refresh, hence the <= here.
        while (platform::Time::realtimeSinceStartup() <= 0.5) {
            EXPECT_EQ(counter.fps, 0) << "after " << frames << " frames";
            ctx.Step();
            ++frames;
        }
        return frames;
    }

    platform::SceneTestContext ctx;
    // Declared after ctx, so that the test context exists before the object is created.
    GameFps& counter = platform::GameObject::Create("Fps").AddComponent<GameFps>();
};

TEST_F(GameFpsTest, ShowsZeroUntilHalfASecondOfRealTimeThenTheSteadyRate) {
    const int frames = StepToFirstRefresh();
    EXPECT_EQ(counter.fps, frames * 2);
    for (int second = 0; second < 5; ++second) {
        ctx.Step(60);
        EXPECT_EQ(counter.fps, 60);
    }
}

TEST_F(GameFpsTest, CatchesUpOverSeveralFramesAfterAStall) {
    StepToFirstRefresh();
    // The first refresh moved nextUpdateTime to 1.0. The stall takes the clock just past 2.5, so
    // 1.0, 1.5, 2.0 and 2.5 are all due, but a frame settles one refresh at a time: this one
    // counts a single frame, reads 1 × 2 = 2 and moves the mark to 1.5.
    ctx.engine().Step(2.f);  // a stall of 2 s: four refreshes are owed
    EXPECT_EQ(counter.fps, 2);
    EXPECT_FLOAT_EQ(counter.nextUpdateTime, 1.5f);
    ctx.Step(3);
    EXPECT_EQ(counter.fps, 2);  // one frame counted per refresh while catching up
    EXPECT_FLOAT_EQ(counter.nextUpdateTime, 3.f);
    ctx.Step(1);
    EXPECT_FLOAT_EQ(counter.nextUpdateTime, 3.f);
}

TEST_F(GameFpsTest, DrawsTheValueInBlackAtTheTopRightAndRestoresTheStyle) {
    platform::Screen::SetResolution(720, 1280);
    // Red and 17 differ from the label's own black and 40, so a style that is not put back shows
    // in the last two checks.
    platform::GUI::SetColor(platform::Color::Red());
    platform::GUI::SetLabelFontSize(17);
    StepToFirstRefresh();
    ASSERT_EQ(platform::GUI::labels().size(), 1u);
    const platform::GUI::LabelRecord& label = platform::GUI::labels().front();
    EXPECT_NE(counter.fps, 0);
    EXPECT_EQ(label.text, std::to_string(counter.fps));
    EXPECT_EQ(label.color, platform::Color::Black());
    EXPECT_EQ(label.fontSize, 40);
    EXPECT_FLOAT_EQ(label.rect.x, 660.f);
    EXPECT_FLOAT_EQ(label.rect.y, 0.f);
    EXPECT_FLOAT_EQ(label.rect.width, 200.f);
    EXPECT_FLOAT_EQ(label.rect.height, 200.f);
    EXPECT_EQ(platform::GUI::color(), platform::Color::Red());
    EXPECT_EQ(platform::GUI::labelFontSize(), 17);
}

}  // namespace
}  // namespace game
