/*
 * Checks the colour an image is drawn with: its own colour times its tint, with alpha further
 * scaled by the groups on its ancestors, here one on the canvas and one on a panel below it.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneTestContext.h"
#include "platform/ui/AlphaGroup.h"
#include "tests/platform/ui/UiTestScene.h"

namespace platform {
namespace {

TEST(Graphic, DrawColourMultipliesTintAndTheEnabledAlphaGroupsAbove) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& panel = test::MakeRect("panel", canvas.transform(), {500.f, 500.f}, {400.f, 400.f});
    Image& image = test::MakeImage("image", panel.transform(), {100.f, 100.f}, {50.f, 50.f});
    image.color = {1.f, 0.5f, 0.25f, 0.8f};
    image.SetTint({0.5f, 0.5f, 0.5f, 1.f});
    AlphaGroup& outer = canvas.gameObject().AddComponent<AlphaGroup>();
    AlphaGroup& inner = panel.gameObject().AddComponent<AlphaGroup>();
    outer.SetAlpha(0.5f);
    inner.SetAlpha(1.5f);  // clamped to 1
    EXPECT_EQ(inner.alpha(), 1.f);
    inner.SetAlpha(0.5f);

    const Color drawn = image.drawColor();
    EXPECT_FLOAT_EQ(drawn.r, 0.5f);
    EXPECT_FLOAT_EQ(drawn.g, 0.25f);
    EXPECT_FLOAT_EQ(drawn.b, 0.125f);
    // Both groups stand at 0.5, so alpha is 0.8 * 0.5 * 0.5 = 0.2, while the groups leave red,
    // green and blue alone.
    EXPECT_FLOAT_EQ(drawn.a, 0.8f * 0.25f);

    inner.SetEnabled(false);
    // A disabled group counts as 1, leaving 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(image.drawColor().a, 0.8f * 0.5f);
    EXPECT_EQ(image.canvas(), &canvas);
}

}  // namespace
}  // namespace platform
