/*
 * Presses and releases a real button and checks that its feedback component moves the animator
 * through the press and release states. The scale shrinks while held and returns to 1, and the
 * click handler runs once.
 */
#include <gtest/gtest.h>

#include "game/content/ScreenSprites.h"
#include "game/content/ScreenWidgets.h"
#include "game/screens/UI_anim_Bt.h"
#include "game/world/GameTexts.h"
#include "platform/animation/Animator.h"
#include "platform/core/SceneTestContext.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game {
namespace {

TEST(UI_anim_BtTest, PressAndReleaseDriveTheButtonsAnimator) {
    platform::SceneTestContext ctx;
    platform::RectTransform& rect = platform::test::MakeRect(
        "Button", platform::test::MakeCanvas().transform(), {300.f, 300.f}, {200.f, 100.f});
    int clicks = 0;
    // AddButton also attaches the feedback component and the animator, which the next two lines
    // fetch without a check.
    ScreenWidgets::AddButton(rect, ScreenSprites::Panel(), platform::Color::White(), [&clicks] { ++clicks; });
    auto& feedback = *rect.gameObject().GetComponent<UI_anim_Bt>();
    auto& animator = *rect.gameObject().GetComponent<platform::Animator>();
    EXPECT_FLOAT_EQ(feedback.OverTime, 0.25f);
    ctx.Step();
    // Read after one frame, when the component must refer to the animator of its own object.
    EXPECT_EQ(feedback.buttonAnimator.get(), &animator);

    // The same point the rectangle is made with, so the press lands on the button.
    platform::Input::Current().Press({300.f, 300.f});
    ctx.Step(2);
    EXPECT_TRUE(animator.IsInState(texts::pressTrigger));
    EXPECT_LT(rect.transform().localScale().x, 1.f);
    platform::Input::Current().Release({300.f, 300.f});
    ctx.Step(2);
    EXPECT_TRUE(animator.IsInState(texts::releaseTrigger));
    EXPECT_FLOAT_EQ(rect.transform().localScale().x, 1.f);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
