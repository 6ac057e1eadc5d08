/*
 * Plays a finger on a joystick and compares the direction and the handle's place with values
 * worked out by hand. StickScene builds the rectangles, and JoystickTest adds the press, drag and
 * lift steps most cases share. Input is queued first and takes effect in the next ctx.Step, so a
 * step comes between moving the finger and reading the stick. Directions are the finger's offset
 * divided by 100, half the background's width, with a length of at most 1.
 */
#include <gtest/gtest.h>

#include "game/input/FloatingJoystick.h"
#include "platform/core/SceneTestContext.h"
#include "platform/log/CaptureSink.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game {
namespace {

using platform::Input;
using platform::RectTransform;
using platform::Vector2;

void ExpectVec(const Vector2& actual, const Vector2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

/// A 400 x 400 stick centred at (540, 500) with a 200 x 200 background in its middle and a
/// handle in the background, on a 1080 x 1920 screen (one pixel per canvas unit).
template <class Stick>
struct StickScene {
    StickScene() {
        platform::Canvas& canvas = platform::test::MakeCanvas();
        area =
            platform::test::MakeImage("stick", canvas.transform(), kCentre, {400.f, 400.f}).rectTransform();
        background = &RectTransform::Create("background", &area->transform());
        background->SetSizeDelta({200.f, 200.f});
        // The handle starts 10 units off on both axes, so the set-up case can see it being moved
        // to the centre.
        handle = &platform::test::MakeRect("handle", background->transform(), {10.f, 10.f}, {60.f, 60.f});
        // The rectangles are assigned after the component is added but before the first step,
        // which is when the stick sets itself up.
        stick = &area->gameObject().AddComponent<Stick>();
        stick->background = background;
        stick->handle = handle;
    }

    static constexpr Vector2 kCentre{540.f, 500.f};
    RectTransform* area = nullptr;
    RectTransform* background = nullptr;
    RectTransform* handle = nullptr;
    Stick* stick = nullptr;
};

class JoystickTest : public ::testing::Test {
protected:
    /// Presses at the centre and drags to centre + offset (pixels); the finger stays down.
    void PressAndDrag(const Vector2& offset) {
        // Press and move get a step each, so the stick receives a press at the centre first and
        // then a drag away from it.
        Input::Current().Press(scene.kCentre);
        ctx.Step();
        Input::Current().Move(scene.kCentre + offset);
        ctx.Step();
    }
    void Lift() {
        // The release is at the centre wherever the drag ended; the stick must return to zero
        // because the finger left, not because of where it left.
        Input::Current().Release(scene.kCentre);
        ctx.Step();
    }

    platform::SceneTestContext ctx;
    // Members are built in this order: the scene needs the context's engine, and the reference
    // below needs the finished scene.
    StickScene<Joystick> scene;
    Joystick& stick = *scene.stick;
};

TEST_F(JoystickTest, SetUpCentresTheHandleAndSettersKeepAbsoluteValues) {
    ctx.Step();
    EXPECT_EQ(scene.handle->anchoredPosition(), Vector2(0.f));
    EXPECT_EQ(scene.handle->anchorMin(), Vector2(0.5f));
    // A negative setting is stored without its sign: -0.2 reads back as 0.2 and -2 as 2.
    stick.SetDeadZone(-0.2f);
    stick.SetHandleRange(-2.f);
    EXPECT_FLOAT_EQ(stick.DeadZone(), 0.2f);
    EXPECT_FLOAT_EQ(stick.HandleRange(), 2.f);
    stick.SetAxisOptions(AxisOptions::Vertical);
    EXPECT_EQ(stick.AxisOptions(), AxisOptions::Vertical);
}

TEST_F(JoystickTest, DeadZoneUnitCircleAndHandlePlacement) {
    stick.SetDeadZone(0.1f);
    ctx.Step();
    struct Case {
        Vector2 offset;  // pixels; the background radius is 100
        Vector2 input;
    } cases[] = {
        {{3.f, 4.f}, {0.f, 0.f}},        // length 0.05: inside the dead zone
        {{30.f, 40.f}, {0.3f, 0.4f}},    // length 0.5: as it is
        {{180.f, 240.f}, {0.6f, 0.8f}},  // length 3: pulled back onto the circle
    };
    // The handle is placed from the clamped input, not from the finger: (180, 240) gives (1.8,
    // 2.4), which shortens to (0.6, 0.8) and puts the handle at (60, 80). A length of 0.5 is not
    // rescaled for the dead zone of 0.1.
    for (const Case& c : cases) {
        PressAndDrag(c.offset);
        ExpectVec(stick.Direction(), c.input);
        ExpectVec(scene.handle->anchoredPosition(), 100.f * c.input);
        EXPECT_TRUE(stick.touchOn);
        Lift();
        EXPECT_EQ(stick.Direction(), Vector2(0.f));
        EXPECT_EQ(scene.handle->anchoredPosition(), Vector2(0.f));
        EXPECT_FALSE(stick.touchOn);
    }
}

TEST_F(JoystickTest, SingleAxisOptionsZeroTheOtherAxis) {
    stick.SetAxisOptions(AxisOptions::Horizontal);
    ctx.Step();
    PressAndDrag({30.f, 40.f});
    ExpectVec(stick.Direction(), {0.3f, 0.f});
    // No step follows the setter, so snapping is applied when the value is read: the held 0.3
    // becomes 1 at once.
    stick.SetSnapX(true);  // snapping with a single axis: the sign
    EXPECT_EQ(stick.Horizontal(), 1.f);
    Lift();
    EXPECT_EQ(stick.Horizontal(), 0.f);  // 0 stays 0
}

TEST_F(JoystickTest, SnappingWithBothAxesFollowsTheAngleFromUp) {
    stick.SetSnapX(true);
    stick.SetSnapY(true);
    ctx.Step();
    struct Case {
        Vector2 offset;
        Vector2 snapped;
    } cases[] = {
        {{90.f, 10.f}, {1.f, 0.f}},     // about 83.7 degrees from up
        {{50.f, 50.f}, {1.f, 1.f}},     // 45 degrees
        {{-10.f, -90.f}, {0.f, -1.f}},  // about 173.7 degrees
    };
    // The weaker axis is dropped when the finger is close to the other one: (90, 10) would be
    // (0.9, 0.1) unsnapped and becomes (1, 0), while a true diagonal keeps both axes at full
    // value.
    for (const Case& c : cases) {
        PressAndDrag(c.offset);
        EXPECT_EQ(stick.Direction(), c.snapped) << c.offset.x << "," << c.offset.y;
        Lift();
    }
}

TEST_F(JoystickTest, WaitForDownIgnoresDragsUntilTheFirstPress) {
    stick.waitForDown = true;
    ctx.Step();
    platform::PointerEventData early;
    early.position = scene.kCentre + Vector2(50.f, 0.f);
    // The event goes straight to the handler, since a drag without a press cannot be produced
    // through the input. With the flag set it changes neither direction nor handle.
    stick.OnDrag(early);
    EXPECT_EQ(stick.Direction(), Vector2(0.f));
    EXPECT_EQ(scene.handle->anchoredPosition(), Vector2(0.f));

    // The first press clears the flag for good: the second press and drag below work without
    // setting anything again.
    PressAndDrag({50.f, 0.f});
    EXPECT_FALSE(stick.waitForDown);
    ExpectVec(stick.Direction(), {0.5f, 0.f});
    Lift();
    PressAndDrag({0.f, -50.f});
    EXPECT_FALSE(stick.waitForDown);
    ExpectVec(stick.Direction(), {0.f, -0.5f});
}

TEST_F(JoystickTest, AHeldStickIsEvaluatedAgainEveryFrame) {
    ctx.Step();
    PressAndDrag({50.f, 0.f});
    // The finger holds still while the stick moves under it: the stored event meets the new
    // centre in the next frame.
    scene.area->SetAnchoredPosition(scene.kCentre + Vector2(25.f, 0.f));
    // The finger is still at x = 590 while the centre is now at 565, so the offset drops from 50
    // to 25 pixels and the direction from 0.5 to 0.25.
    ctx.Step();
    ExpectVec(stick.Direction(), {0.25f, 0.f});
    Lift();
    scene.area->SetAnchoredPosition(scene.kCentre);
    ctx.Step();
    EXPECT_EQ(stick.Direction(), Vector2(0.f));
}

TEST(FloatingJoystick, BackgroundAppearsUnderTheFingerAndHidesOnRelease) {
    platform::SceneTestContext ctx;
    StickScene<FloatingJoystick> scene;
    ctx.Step();
    EXPECT_FALSE(scene.background->gameObject().activeSelf());

    // This point is (60, -50) from the stick's centre. A fixed stick would report a direction on
    // pressing; here the background moves to the finger first, so the press itself gives zero.
    const Vector2 finger{600.f, 450.f};
    Input::Current().Press(finger);
    ctx.Step();
    EXPECT_TRUE(scene.background->gameObject().activeSelf());
    ExpectVec(Vector2(scene.background->transform().position()), finger);
    EXPECT_EQ(scene.stick->Direction(), Vector2(0.f));

    // The drag is measured from the place of the press: 50 pixels up over a radius of 100 is 0.5.
    Input::Current().Move(finger + Vector2(0.f, 50.f));
    ctx.Step();
    ExpectVec(scene.stick->Direction(), {0.f, 0.5f});
    Input::Current().Release(finger);
    ctx.Step();
    EXPECT_FALSE(scene.background->gameObject().activeSelf());
    EXPECT_FALSE(scene.stick->touchOn);
}

// The area is created without a parent, so set-up finds no canvas above it. Both rectangles are
// still assigned, which leaves the canvas as the one thing missing and the error count at one.
TEST(Joystick, OutsideACanvasLogsAnErrorAtSetUp) {
    platform::SceneTestContext ctx;
    platform::CaptureSink log;
    RectTransform& area = RectTransform::Create("stick");
    Joystick& stick = area.gameObject().AddComponent<Joystick>();
    stick.background = &RectTransform::Create("background", &area.transform());
    stick.handle = &RectTransform::Create("handle", &stick.background->transform());
    ctx.Step();
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "canvas"), 1);
}

}  // namespace
}  // namespace game
