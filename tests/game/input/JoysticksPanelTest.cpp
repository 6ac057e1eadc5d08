#include <gtest/gtest.h>

#include "game/input/Event_OnPointerEvent.h"
#include "platform/core/SceneTestContext.h"
#include "tests/game/input/PanelTestScene.h"

namespace game {
namespace {

using platform::Input;
using platform::SceneTestContext;
using platform::Vector2;
using Calls = std::vector<std::string>;

void ExpectAt(const platform::RectTransform& rect, const Vector2& anchored) {
    EXPECT_NEAR(rect.anchoredPosition().x, anchored.x, 1e-3f) << rect.gameObject().name();
    EXPECT_NEAR(rect.anchoredPosition().y, anchored.y, 1e-3f) << rect.gameObject().name();
}

// On a 540 x 960 screen a canvas unit is half a pixel: the rectangles move in canvas units,
// the drag callback gets the event's own pixels.
TEST(JoysticksPanel, MovingPanelFollowsTheFingerFromDownToUp) {
    SceneTestContext ctx;
    platform::Screen::SetResolution(540, 960);
    test::PanelScene scene(true);
    ctx.Step();  // set-up
    Input& input = Input::Current();

    input.Press({100.f, 150.f});
    ctx.Step();
    EXPECT_EQ(scene.calls, Calls{"touch true"});
    for (auto* r : {scene.base, scene.marker, scene.knob}) ExpectAt(*r, {200.f, 300.f});

    scene.calls.clear();
    input.Move({115.f, 150.f});  // the drag begins: the base jumps to the finger
    ctx.Step();
    EXPECT_EQ(scene.calls,
              (Calls{"begin true", "angle 270", "vertical 0", "horizontal 0", "dir (-30,0)", "drag (15,0)"}));
    EXPECT_TRUE(scene.panel->isEnter);
    ExpectAt(*scene.base, {230.f, 300.f});
    ExpectAt(*scene.knob, {230.f, 300.f});  // the marker sits on the base: no travel

    scene.calls.clear();
    input.Move({115.f, 200.f});  // d = (0, 0): straight up, as far as the finger went
    ctx.Step();
    EXPECT_EQ(scene.calls, (Calls{"angle 360", "vertical 1", "horizontal 0", "dir (0,0)", "drag (0,50)"}));
    ExpectAt(*scene.marker, {230.f, 400.f});
    ExpectAt(*scene.knob, {230.f, 400.f});

    scene.calls.clear();
    input.Release({115.f, 200.f});
    ctx.Step();
    EXPECT_EQ(scene.calls, (Calls{"vertical 0", "horizontal 0", "begin false", "touch false", "click"}));
    EXPECT_FLOAT_EQ(scene.panel->Angle(), 360.f);
    EXPECT_EQ(scene.panel->Horizontal(), 0.f);
    EXPECT_EQ(scene.panel->Vertical(), 0.f);
    EXPECT_FALSE(scene.panel->isEnter);
    for (auto* r : {scene.base, scene.marker, scene.knob}) ExpectAt(*r, {540.f, 960.f});

    scene.calls.clear();
    platform::test::Tap(ctx, {100.f, 150.f});  // a touch without a drag
    EXPECT_EQ(scene.calls, (Calls{"touch true", "touch false", "click"}));
}

struct AngleCase {
    Vector2 offset;  // the marker's offset from the base before the event
    Vector2 finger;  // where the event puts the finger (pixels = canvas units here)
    float angle;
    Vector2 knob;  // knob offset from the base
};

TEST(JoysticksPanel, KnobGoesInTheMarkersDirectionClampedAtTheRadius) {
    SceneTestContext ctx;
    test::PanelScene scene(false);
    ctx.Step();
    Input& input = Input::Current();
    const Vector2 base{540.f, 960.f};
    input.Press(base);
    ctx.Step();
    input.Move({560.f, 960.f});  // marker on the base: straight up by the 20 pixels moved
    ctx.Step();
    EXPECT_FLOAT_EQ(scene.panel->Angle(), 360.f);
    ExpectAt(*scene.knob, base + Vector2(0.f, 20.f));
    EXPECT_NEAR(scene.panel->Vertical(), 0.2f, 1e-5f);

    const AngleCase cases[] = {
        {{1.f, 0.f}, {600.f, 960.f}, 90.f, {60.f, 0.f}},
        {{0.f, -1.f}, {610.f, 960.f}, 180.f, {0.f, -70.f}},
        {{-1.f, 0.f}, {600.f, 960.f}, 270.f, {-60.f, 0.f}},
        {{0.f, 1.f}, {610.f, 960.f}, 360.f, {0.f, 70.f}},
        {{0.f, -1.f}, {1000.f, 960.f}, 180.f, {0.f, -100.f}},  // far outside: at the radius
    };
    for (const AngleCase& c : cases) {
        scene.marker->SetAnchoredPosition(base + 30.f * c.offset);
        input.Move(c.finger);
        ctx.Step();
        EXPECT_NEAR(scene.panel->Angle(), c.angle, 1e-3f) << c.angle;
        ExpectAt(*scene.knob, base + c.knob);
        EXPECT_NEAR(scene.panel->Horizontal(), c.knob.x / 100.f, 1e-5f);
        EXPECT_NEAR(scene.panel->Vertical(), c.knob.y / 100.f, 1e-5f);
    }
    ExpectAt(*scene.base, base);  // without isMove the base stays

    scene.calls.clear();
    input.Release({1000.f, 960.f});
    ctx.Step();
    EXPECT_EQ(scene.calls,
              (Calls{"vertical 0", "horizontal 0", "begin false"}));  // released off the panel: no click
    EXPECT_EQ(scene.marker->transform().localPosition(), platform::Vector3(0.f));
    EXPECT_EQ(scene.knob->transform().localPosition(), platform::Vector3(0.f));
    EXPECT_NEAR(scene.panel->Angle(), 180.f, 1e-3f);

    scene.calls.clear();
    platform::test::Tap(ctx, base);  // no finger-down callbacks without isMove
    EXPECT_EQ(scene.calls, Calls{"click"});
}

TEST(JoysticksPanel, PanelsShareTheParentsRelayAndTakeOnlyTheirOwnHandlersBack) {
    SceneTestContext ctx;
    test::PanelScene scene(true);
    JoysticksPanel& second = scene.base->gameObject().AddComponent<JoysticksPanel>();
    second.isMove = true;
    second.rectTransform = scene.panel->rectTransform;
    second.handlerbarRect = scene.panel->handlerbarRect;
    second.barRect = scene.panel->barRect;
    second.mainCanvas = scene.panel->mainCanvas;
    second.OnTouchStart.Add([&](bool on) { scene.calls.push_back(on ? "second true" : "second false"); });
    ctx.Step();

    Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(scene.play->gameObject());
    EXPECT_EQ(scene.play->gameObject().GetComponents<Event_OnPointerEvent>().size(), 1u);
    EXPECT_EQ(relay.OnPointerDownEvent.size(), 2u);
    EXPECT_TRUE(relay.OnPointerEnterEvent.empty());  // nobody listens: entering does nothing

    platform::test::Tap(ctx, {300.f, 300.f});
    EXPECT_EQ(scene.calls, (Calls{"touch true", "second true", "touch false", "second false", "click"}));

    platform::Destroy(second);
    ctx.Step();
    for (const PointerCallback* c :
         {&relay.OnPointerDownEvent, &relay.OnPointerEventUpEvent, &relay.OnBeginDragEvent,
          &relay.OnDragEvent, &relay.OnEndDragEvent, &relay.OnPointerClickEvent})
        EXPECT_EQ(c->size(), 1u);

    platform::Destroy(relay);  // a panel outliving its relay has nothing to take back
    ctx.Step();
    platform::Destroy(*scene.panel);
    ctx.Step();
}

}  // namespace
}  // namespace game
