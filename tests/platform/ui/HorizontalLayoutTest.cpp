/*
 * Lays out three items of different widths in a bar and reads their edges in world space after a
 * frame step. Between steps the child order, the active state and the existence of items change,
 * and the next step must place the rest without gaps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneTestContext.h"
#include "platform/ui/HorizontalLayout.h"
#include "tests/platform/ui/UiTestScene.h"

namespace platform {
namespace {

std::vector<float> LeftEdges(const std::vector<RectTransform*>& items) {
    std::vector<float> edges;
    // Corner 0 is on the left side, so its x is the left edge whatever the item's pivot.
    for (const RectTransform* item : items) edges.push_back(item->GetWorldCorners()[0].x);
    return edges;
}

TEST(HorizontalLayout, PlacesActiveChildrenByChildOrderAndCloseGapsOfDestroyedOnes) {
    SceneTestContext ctx;
    Canvas& canvas = test::MakeCanvas();
    RectTransform& bar = test::MakeRect("bar", canvas.transform(), {540.f, 200.f}, {1000.f, 200.f});
    HorizontalLayout& layout = bar.gameObject().AddComponent<HorizontalLayout>();
    layout.paddingLeft = 20.f;
    layout.spacing = 10.f;
    std::vector<RectTransform*> items;
    for (float width : {100.f, 50.f, 200.f}) {
        RectTransform& item = RectTransform::Create("item", &bar.transform());
        item.SetAnchors({1.f, 1.f}, {1.f, 1.f});  // the layout takes the anchors over
        item.SetPivot({0.f, 1.f});
        item.SetSizeDelta({width, 80.f});
        items.push_back(&item);
    }
    ctx.Step();
    // The bar's left edge is at 40.
    EXPECT_EQ(LeftEdges(items), (std::vector<float>{60.f, 170.f, 230.f}));
    // Corner 1 is a top corner: the bar's middle at 200 plus half the item height of 80.
    EXPECT_FLOAT_EQ(items[0]->GetWorldCorners()[1].y, 240.f);  // centred on the bar's middle

    items[1]->transform().SetAsLastSibling();
    items[0]->gameObject().SetActive(false);
    ctx.Step();
    // The 200 wide item now comes first, so the other starts at 60 + 200 + 10 = 270; the inactive
    // one takes no room and no spacing.
    EXPECT_EQ(LeftEdges({items[2], items[1]}), (std::vector<float>{60.f, 270.f}));

    Destroy(items[2]->gameObject());
    ctx.Step();  // the frame of the destruction lays out what is left, before drawing
    EXPECT_EQ(LeftEdges({items[1]}), (std::vector<float>{60.f}));
}

}  // namespace
}  // namespace platform
