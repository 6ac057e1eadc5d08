#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "game/screens/LifeBarUI.h"
#include "tests/game/screens/ScreensSceneTest.h"

namespace game::testing_support {
namespace {

// What draws over what: the UI is drawn depth first from the root canvas, a parent under its
// children and earlier siblings under later ones.
class DrawOrderTest : public ScreensSceneTest {
protected:
    /// Every active UI object in the order it is drawn.
    static std::vector<const platform::GameObject*> DrawnInOrder() {
        std::vector<const platform::GameObject*> order;
        const std::function<void(const platform::Transform&)> visit = [&](const platform::Transform& t) {
            if (!t.gameObject().activeSelf()) return;
            order.push_back(&t.gameObject());
            for (int i = 0; i < t.childCount(); ++i) visit(t.GetChild(i));
        };
        visit(*screens().transform().parent());  // the root canvas
        return order;
    }
    /// Place of `object` in the drawing order; fails the test when it is not drawn.
    static std::ptrdiff_t PlaceOf(const std::vector<const platform::GameObject*>& order,
                                  const platform::GameObject& object) {
        const auto found = std::find(order.begin(), order.end(), &object);
        EXPECT_NE(found, order.end()) << object.name() << " is not drawn";
        return found - order.begin();
    }
    /// The hit-point bars being drawn.
    static std::vector<const platform::GameObject*> Bars(
        const std::vector<const platform::GameObject*>& order) {
        std::vector<const platform::GameObject*> bars;
        for (const platform::GameObject* object : order)
            if (object->GetComponent<LifeBarUI>()) bars.push_back(object);
        return bars;
    }
};

TEST_F(DrawOrderTest, NoHitPointBarDrawsOverAnOpenPopup) {
    struct Case {
        const char* name;
        std::function<void()> open;
        platform::Ref<UI> ScreenSet::*popup;
    };
    const Case cases[] = {
        {"settings over the main page", [] { screens().settingUI->ShowUI(); }, &ScreenSet::settingUI},
        {"game over during a fight",
         [] {
             manager().StartGame();
             Spawn("slime", 0,
                   map().allLevelPart[0].playerPos->position() + platform::Vector3(0.f, 0.f, 3.f));
             screens().ShowGameOver(false);
         },
         &ScreenSet::gameOverUI},
    };
    StartQuietly();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InFrame(c.open);
        ctx.StepSeconds(0.5);
        const std::vector<const platform::GameObject*> order = DrawnInOrder();
        const std::ptrdiff_t popup = PlaceOf(order, (screens().*c.popup)->gameObject());
        const std::vector<const platform::GameObject*> bars = Bars(order);
        ASSERT_FALSE(bars.empty()) << "the map's monsters show their bars";
        for (const platform::GameObject* bar : bars) EXPECT_LT(PlaceOf(order, *bar), popup);
    }
}

}  // namespace
}  // namespace game::testing_support
