/*
 * Exercises the pop-in, the closing animation and the immediate hide of a bare screen, without the
 * game scene. The fixture builds one dressed screen on a canvas, and the tests step the clock and
 * read its scale, background alpha and active state.
 */
#include <gtest/gtest.h>

#include "game/content/ScreenWidgets.h"
#include "game/screens/UI.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game {
namespace {

// The screen base on its own: pop-in, close and hide (the close's sound needs the game's
// audio manager, which the game scene tests bring).
class UITest : public ::testing::Test {
protected:
    float Scale() const { return screen.allUI->localScale().x; }
    float Alpha() const { return screen.bg->alpha(); }
    bool Visible() const { return screen.gameObject().activeSelf(); }

    // Members are built in the order of declaration: the context first, then the canvas, then the
    // screen that is placed on it.
    platform::SceneTestContext ctx;
    platform::Canvas& canvas = platform::test::MakeCanvas();
    UI& screen = [this]() -> UI& {
        platform::RectTransform& rect = ScreenWidgets::Stretch("Screen", canvas.transform());
        UI& ui = rect.gameObject().AddComponent<UI>();
        ScreenWidgets::DressScreen(ui, platform::Color{0.f, 0.f, 0.f, 0.5f});
        return ui;
    }();
};

TEST_F(UITest, PopsInFromNothingOvershootsAndSettles) {
    screen.HideUI();
    screen.ShowUI();
    EXPECT_TRUE(Visible());
    // Scale and alpha drop to zero inside ShowUI itself, before any frame has run.
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    ctx.StepSeconds(0.2);
    // The peak of the overshoot: 1.1 at 0.2 seconds, back to 1 at 0.3.
    EXPECT_FLOAT_EQ(Scale(), 1.1f);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    ctx.StepSeconds(0.1);
    ctx.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_FLOAT_EQ(screen.allUI->localScale().z, 1.f);
}

TEST_F(UITest, EveryShowingShapeIsThePopIn) {
    // The unary plus turns each lambda into a plain function pointer, giving the list a single
    // element type.
    for (auto show : {+[](UI& ui) { ui.ShowUI(true); }, +[](UI& ui) { ui.ShowUI(std::string("text")); },
                      +[](UI& ui) { ui.ShowUI(Action{}, Action{}); }}) {
        screen.HideUI();
        show(screen);
        EXPECT_TRUE(Visible());
        EXPECT_FLOAT_EQ(Scale(), 0.f);
        ctx.StepSeconds(0.4);
        EXPECT_FLOAT_EQ(Scale(), 1.f);
    }
}

TEST_F(UITest, ShowingAVisibleScreenRestartsThePopIn) {
    screen.ShowUI();
    ctx.StepSeconds(0.5);
    ASSERT_FLOAT_EQ(Scale(), 1.f);
    screen.ShowUI();
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    ctx.Step(3);
    EXPECT_GT(Scale(), 0.f);
    EXPECT_LT(Scale(), 1.1f);
}

TEST_F(UITest, HideIsImmediateAndHidingAHiddenScreenChangesNothing) {
    screen.ShowUI();
    ctx.Step(3);
    screen.HideUI();
    EXPECT_FALSE(Visible());
    const float scale = Scale();
    const float alpha = Alpha();
    screen.HideUI();
    EXPECT_FALSE(Visible());
    EXPECT_FLOAT_EQ(Scale(), scale);
    EXPECT_FLOAT_EQ(Alpha(), alpha);
    // Were the interrupted pop-in still running, it would show within these frames.
    ctx.Step(30);
    EXPECT_FALSE(Visible());
}

TEST_F(UITest, CloseFadesAndShrinksThenHides) {
    screen.ShowUI();
    ctx.StepSeconds(0.5);
    screen.CloseMe();
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    ctx.Step(6);
    EXPECT_TRUE(Visible());
    EXPECT_LT(Scale(), 1.f);
    EXPECT_LT(Alpha(), 1.f);
    ctx.StepSeconds(0.2);
    EXPECT_FALSE(Visible());
    EXPECT_FLOAT_EQ(Scale(), 0.f);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
}

TEST_F(UITest, AShowDuringACloseDoesNotCancelTheHide) {
    screen.ShowUI();
    ctx.StepSeconds(0.5);
    screen.CloseMe();
    ctx.Step(3);
    screen.ShowUI();
    ctx.StepSeconds(0.25);
    // The hide started by CloseMe still arrives after the new ShowUI, so a screen shown in the
    // middle of its close ends up hidden.
    EXPECT_FALSE(Visible());
}

}  // namespace
}  // namespace game
