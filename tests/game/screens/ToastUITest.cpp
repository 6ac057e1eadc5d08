/*
 * Clones two toasts from one template a second apart and checks that each is destroyed on its own
 * three-second clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/content/ScreensBuilder.h"
#include "game/screens/ToastUI.h"
#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game {
namespace {

// Toasts on their own (their sound is checked with the game scene).
TEST(ToastUITest, EachToastRemovesItselfThreeSecondsAfterItsOwnShowing) {
    platform::SceneTestContext ctx;
    const std::unique_ptr<platform::GameObject> toastTemplate = ScreensBuilder::BuildToastTemplate();
    const ToastUI& templ = *toastTemplate->GetComponent<ToastUI>();
    platform::Transform& top = platform::test::MakeCanvas().transform();

    ToastUI& first = platform::Instantiate(templ, &top);
    first.ShowUI(std::string("first"));
    EXPECT_EQ(first.msg->text, "first");
    // The text went to the clone's own label; the template stays blank for later toasts.
    EXPECT_EQ(templ.msg->text, "");
    const platform::Ref<ToastUI> firstRef(&first);
    ctx.StepSeconds(1.0);
    ToastUI& second = platform::Instantiate(templ, &top);
    second.ShowUI(std::string("second"));
    const platform::Ref<ToastUI> secondRef(&second);
    EXPECT_EQ(top.childCount(), 2);

    // The first toast is now 2.95 seconds old, and 3.05 after the next wait, when the second has
    // reached only 2.05.
    ctx.StepSeconds(1.95);
    EXPECT_TRUE(firstRef);
    ctx.StepSeconds(0.1);
    EXPECT_FALSE(firstRef);
    EXPECT_TRUE(secondRef);
    EXPECT_EQ(secondRef->msg->text, "second");
    // The second toast follows the same bracket: alive at 2.95 seconds, gone at 3.05.
    ctx.StepSeconds(0.9);
    EXPECT_TRUE(secondRef);
    ctx.StepSeconds(0.1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(top.childCount(), 0);
}

}  // namespace
}  // namespace game
