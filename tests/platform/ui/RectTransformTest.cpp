/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into world positions, and how
 * changes spread to dependent rectangles. A layout is given in canvas units, world positions come
 * out in screen pixels, and the scale factor links the two. Most tests change a parent, the screen
 * or the transform, then read a rectangle again and compare it with a value worked out by hand.
 * Changes to rectangles show at the next read, while a new screen size is checked after a frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/ObjectCloner.h"
#include "platform/core/SceneTestContext.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "tests/platform/ui/UiTestScene.h"

namespace platform {
namespace {

// Compares x and y within a thousandth of a pixel, enough to absorb rounding from the scale
// factor. The z value is not checked.
void ExpectNear(const Vector3& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// The factor is the square root of (width / 1080) * (height / 1920). For 2160 by 3840 that is
// sqrt(2 * 2) = 2, and for 540 by 960 it is sqrt(0.5 * 0.5) = 0.5.
TEST(Canvas, ScaleFactorMatchesWidthAndHeightHalfway) {
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1080.f, 1920.f}), 1.f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({2160.f, 3840.f}), 2.f);
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({540.f, 960.f}), 0.5f);
    // Twice as tall only: the geometric mean of 1 and 2.
    EXPECT_FLOAT_EQ(Canvas::ScaleFactorFor({1080.f, 3840.f}), std::sqrt(2.f));
}

// The expected scale is written by hand per screen instead of being taken from ScaleFactorFor, so
// the corner checks do not depend on the function they help to test.
struct ScreenCase {
    int width, height;
    float scale;
};

class AnchoredRects : public ::testing::TestWithParam<ScreenCase> {};

// A corner badge, a stretched panel with margins and a centred child of that panel, on two
// screens: world positions are screen pixels, the layout is in canvas units.
TEST_P(AnchoredRects, WorldCornersFollowTheScreen) {
    const ScreenCase sc = GetParam();
    SceneTestContext ctx;
    // Set before the canvas is made, so the canvas starts with the right scale and no frame has to
    // run before the corners are read.
    Screen::SetResolution(sc.width, sc.height);
    Canvas& canvas = test::MakeCanvas();
    Transform& root = canvas.transform();
    const float w = static_cast<float>(sc.width), h = static_cast<float>(sc.height), s = sc.scale;
    EXPECT_NEAR(canvas.scaleFactor(), s, 1e-5f);
    EXPECT_NEAR(canvas.rectTransform().rect().width, w / s, 1e-2f);

    // Anchor and pivot are both the top-right corner, so the anchored position is the gap between
    // the two corners. The left edge lies 20 + 200 = 220 units in and the bottom edge 30 + 100 =
    // 130 units down. At 720 by 1280 the scale is 2/3, which puts the left edge at 720 - 146.67 =
    // 573.33.
    RectTransform& badge = RectTransform::Create("badge", &root);
    badge.SetAnchors({1.f, 1.f}, {1.f, 1.f});
    badge.SetPivot({1.f, 1.f});
    badge.SetSizeDelta({200.f, 100.f});
    badge.SetAnchoredPosition({-20.f, -30.f});
    auto corners = badge.GetWorldCorners();
    ExpectNear(corners[0], {w - 220.f * s, h - 130.f * s});  // bottom-left
    ExpectNear(corners[1], {w - 220.f * s, h - 30.f * s});   // top-left
    ExpectNear(corners[2], {w - 20.f * s, h - 30.f * s});    // top-right
    ExpectNear(corners[3], {w - 20.f * s, h - 130.f * s});   // bottom-right

    RectTransform& panel = RectTransform::Create("panel", &root);
    panel.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    // With anchors on opposite corners, the offsets are margins measured from them: positive at
    // the bottom left and negative at the top right to stay inside the parent.
    panel.SetOffsetMin({10.f, 40.f});
    panel.SetOffsetMax({-10.f, -65.f});
    corners = panel.GetWorldCorners();
    ExpectNear(corners[0], {10.f * s, 40.f * s});
    ExpectNear(corners[2], {w - 10.f * s, h - 65.f * s});
    EXPECT_NEAR(panel.offsetMax().y, -65.f, 1e-4f);

    // Sets neither anchors nor pivot, so the expected values rest on both defaulting to the
    // centre.
    RectTransform& child = RectTransform::Create("child", &panel.transform());
    child.SetSizeDelta({100.f, 100.f});
    child.SetAnchoredPosition({0.f, 50.f});
    // The unequal margins of 40 and 65 move the panel's centre off the screen's: at scale 1 and
    // height 1920 it is (40 + 1920 - 65) / 2 = 947.5. The child is 100 high and raised by 50, so
    // its lower edge falls exactly on that centre.
    const Vector2 panelCentre{w * 0.5f, (40.f * s + h - 65.f * s) * 0.5f};
    ExpectNear(child.transform().position(), panelCentre + Vector2(0.f, 50.f * s));
    ExpectNear(child.GetWorldCorners()[0], panelCentre + Vector2(-50.f * s, 0.f));
}

// The tall screen gives sqrt(1 * 2340 / 1920), about 1.104. The small one has the reference
// proportions, so both ratios, and their mean, are 2/3.
INSTANTIATE_TEST_SUITE_P(Screens, AnchoredRects,
                         ::testing::Values(ScreenCase{1080, 1920, 1.f},
                                           ScreenCase{1080, 2340, std::sqrt(2340.f / 1920.f)},
                                           ScreenCase{720, 1280, 720.f / 1080.f}));

TEST(RectTransform, LayoutFollowsAScreenChangeAtTheNextFrame) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& badge = RectTransform::Create("badge", &canvas.transform());
    badge.SetAnchors({1.f, 0.f}, {1.f, 0.f});
    badge.SetAnchoredPosition({-100.f, 100.f});
    ExpectNear(badge.transform().position(), {980.f, 100.f});

    Screen::SetResolution(2160, 3840);
    // The frame lets the canvas pick up the new resolution. The scale becomes 2, so the badge
    // moves to 2160 - 200 = 1960 and 200, while its anchored position keeps its canvas units.
    ctx.Step();
    ExpectNear(badge.transform().position(), {1960.f, 200.f});
    EXPECT_EQ(badge.anchoredPosition(), Vector2(-100.f, 100.f));
}

TEST(RectTransform, ParentSizeAndPivotChangesMoveAnchoredChildren) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& bar = test::MakeRect("bar", canvas.transform(), {540.f, 100.f}, {400.f, 100.f});
    RectTransform& item = RectTransform::Create("item", &bar.transform());
    item.SetAnchors({0.f, 1.f}, {0.f, 1.f});  // top-left of the bar
    item.SetPivot({0.f, 1.f});
    item.SetSizeDelta({50.f, 50.f});
    // The bar spans x 340 to 740 and y 50 to 150, and the item's pivot sits on its top-left
    // corner. No frame runs in this test, so the parent's changes have to show as soon as the
    // position is read.
    ExpectNear(item.transform().position(), {340.f, 150.f});

    bar.SetSizeDelta({600.f, 200.f});
    // Around the same centre the wider bar starts at 540 - 300 = 240 and its top rises to 100 +
    // 100 = 200.
    ExpectNear(item.transform().position(), {240.f, 200.f});
    bar.SetPivot({0.f, 0.f});  // the bar keeps its anchored position, so it moves
    // With its pivot at the bottom left, the bar now starts at (540,100), so its top-left corner
    // is at y = 100 + 200 = 300.
    ExpectNear(item.transform().position(), {540.f, 300.f});
    EXPECT_EQ(item.anchoredPosition(), Vector2(0.f, 0.f));
}

// Sizes are kept between reads: a change anywhere above, or a move, must reach them.
TEST(RectTransform, AStretchedRectFollowsEveryChangeOfTheRectsAboveIt) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& outer = test::MakeRect("outer", canvas.transform(), {540.f, 960.f}, {400.f, 200.f});
    RectTransform& middle = RectTransform::Create("middle", &outer.transform());
    middle.SetAnchors({0.f, 0.f}, {0.5f, 1.f});
    middle.SetSizeDelta({0.f, 0.f});
    RectTransform& inner = RectTransform::Create("inner", &middle.transform());
    inner.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    inner.SetSizeDelta({-20.f, -20.f});
    // On stretched anchors the size delta is added to the span between them. Half of 400 makes the
    // middle 200 by 200, and -20 on both axes leaves 180 by 180. The reads between the changes
    // matter: they fill the kept size that the next change must replace.
    EXPECT_EQ(inner.rect().size(), Vector2(180.f, 180.f));

    outer.SetSizeDelta({600.f, 100.f});
    EXPECT_EQ(inner.rect().size(), Vector2(280.f, 80.f));
    middle.SetAnchorMax({1.f, 1.f});
    EXPECT_EQ(inner.rect().size(), Vector2(580.f, 80.f));
    // Moves the right edge in by 100, so the middle shrinks from 600 to 500 wide and the inner one
    // follows to 480.
    middle.SetOffsetMax({-100.f, 0.f});
    EXPECT_EQ(inner.rect().size(), Vector2(480.f, 80.f));

    RectTransform& other = test::MakeRect("other", canvas.transform(), {540.f, 300.f}, {50.f, 60.f});
    // The false argument keeps the anchored values instead of the world position, so the same -20
    // now applies to a 50 by 60 parent.
    inner.transform().SetParent(&other.transform(), false);
    EXPECT_EQ(inner.rect().size(), Vector2(30.f, 40.f));
}

TEST(RectTransform, CopiesKeepTheirAnchoredPositionUnderANewParent) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& holder = test::MakeRect("holder", canvas.transform(), {540.f, 960.f}, {1000.f, 200.f});

    // The template has no parent, so its anchors have nothing to refer to until the copy is placed
    // under the holder.
    std::unique_ptr<GameObject> templateRoot = GameObject::CreateTemplate("item");
    RectTransform& original = templateRoot->AddComponent<RectTransform>();
    original.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    original.SetAnchoredPosition({50.f, -50.f});

    GameObject& copy = Instantiate(*templateRoot, &holder.transform());
    RectTransform& rect = *copy.GetComponent<RectTransform>();
    EXPECT_EQ(rect.anchoredPosition(), Vector2(50.f, -50.f));
    // The holder's top-left corner is (540 - 500, 960 + 100) = (40,1060), and the copy's offset
    // counts from there.
    ExpectNear(copy.transform().position(), {40.f + 50.f, 1060.f - 50.f});
}

TEST(RectTransform, MovesMadeOnTheTransformAreAdopted) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& rect = test::MakeRect("r", canvas.transform(), {100.f, 100.f}, {10.f, 10.f});
    rect.transform().SetPosition({300.f, 250.f, 0.f});
    // Read before any frame runs, so the move has to be taken over at the read itself. If it were
    // not, the layout pass below would put the rectangle back at (100,100).
    EXPECT_EQ(rect.anchoredPosition(), Vector2(300.f, 250.f));
    ctx.Step();  // the layout pass keeps the moved position
    ExpectNear(rect.transform().position(), {300.f, 250.f});

    RectTransform& other = test::MakeRect("other", canvas.transform(), {500.f, 500.f}, {100.f, 100.f});
    rect.transform().SetParent(&other.transform(), false);  // keeps its anchored position
    ctx.Step();
    ExpectNear(rect.transform().position(), {450.f + 300.f, 450.f + 250.f});
}

TEST(Image, NativeSizeIsTheSpritePixelSize) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& rect = RectTransform::Create("icon", &canvas.transform());
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    Image& image = rect.gameObject().AddComponent<Image>();
    image.SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rect.anchorMax(), Vector2(1.f, 1.f));

    auto texture = std::make_shared<Texture2D>(128, 64);
    // The sprite covers a 64 by 32 part of a 128 by 64 texture, so the check tells the sprite's
    // size from the texture's.
    image.sprite = std::make_shared<Sprite>(texture, Rect(0.f, 0.f, 64.f, 32.f));
    image.SetNativeSize();
    // The upper anchor drops onto the lower one. With no span left between them, the size no
    // longer depends on the parent and equals the sprite's.
    EXPECT_EQ(rect.anchorMax(), Vector2(0.f, 0.f));
    EXPECT_EQ(rect.rect().size(), Vector2(64.f, 32.f));

    // Values outside 0 to 1 are clamped, not rejected.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.fillAmount(), 1.f);
    image.SetFillAmount(-0.5f);
    EXPECT_EQ(image.fillAmount(), 0.f);
}

}  // namespace
}  // namespace platform
