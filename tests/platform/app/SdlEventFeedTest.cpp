/*
 * Builds SDL mouse events by hand, feeds them to the engine's input and checks the touches and
 * buttons that result. Fed events become visible in the next step, so each group is followed by
 * one. The left button acts both as a mouse button and as finger 0, while other buttons and plain
 * movement leave the touches empty. Window points are turned into pixel centres with y counted
 * upwards.
 */
#include "platform/app/SdlEventFeed.h"

#include <gtest/gtest.h>

#include "platform/core/SceneTestContext.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// SDL_Event is a union, so the type has to match the member that is filled in; the other fields
// start at zero.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y, Uint32 state) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // Mask of the buttons held during the movement, which decides between a finger's move and
    // hover.
    e.motion.state = state;
    return e;
}

TEST(SdlEventFeedTest, PointsMapToPixelCentresFromTheBottomLeft) {
    struct Case {
        Vector2 window, drawable, picture;
        int x, y;
        Vector2 expected;
    };
    const Case cases[] = {
        {{540, 960}, {540, 960}, {0, 0}, 0, 0, {0.5f, 959.5f}},      // top-left point: top row
        {{540, 960}, {540, 960}, {0, 0}, 539, 959, {539.5f, 0.5f}},  // bottom-right point: bottom row
        {{270, 480}, {540, 960}, {0, 0}, 10, 10, {21.f, 939.f}},  // high-density display: two pixels a point
        {{1000, 960}, {1000, 960}, {230, 0}, 230, 0, {0.5f, 959.5f}},  // letterboxed: the picture's top-left
    };
    for (const Case& c : cases) {
        // On the high-density display a point is two pixels wide: x is (10 + 0.5) * 2 = 21 and y
        // is 960 - 21 = 939. In the letterboxed case the bar of 230 pixels is taken off, so x 230
        // becomes 0.5.
        const Vector2 at = SdlEventFeed(c.window, c.drawable, c.picture).ToScreen(c.x, c.y);
        EXPECT_FLOAT_EQ(at.x, c.expected.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(at.y, c.expected.y) << c.x << "," << c.y;
    }
}

TEST(SdlEventFeedTest, LeftButtonIsFingerZeroThroughPressMoveAndRelease) {
    SceneTestContext ctx;
    Input& input = Input::Current();
    const SdlEventFeed feed({100, 200}, {100, 200});

    feed.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), input);
    ctx.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Half a pixel is added to reach the centre and y is flipped: 200 - 20.5 = 179.5.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10.5f, 179.5f));
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kPrimaryButton));

    feed.Feed(Motion(30, 20, SDL_BUTTON_LMASK), input);
    // A step of its own, so that Began, Moved and Ended are each seen in a separate frame.
    ctx.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(30.5f, 179.5f));

    feed.Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 20), input);
    ctx.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::kPrimaryButton));
}

TEST(SdlEventFeedTest, OtherButtonsAndHoverTouchNoFinger) {
    SceneTestContext ctx;
    Input& input = Input::Current();
    const SdlEventFeed feed({100, 200}, {100, 200});

    // No button is held, so the movement updates the mouse position without starting a touch.
    feed.Feed(Motion(40, 50, 0), input);
    feed.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 40, 50), input);
    feed.Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 40, 50), input);
    ctx.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3(40.5f, 149.5f, 0.f));
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kSecondaryButton));
    EXPECT_TRUE(Input::GetMouseButtonDown(Input::kMiddleButton));
    EXPECT_FALSE(Input::GetMouseButton(Input::kPrimaryButton));

    // Dragging with the right button held is hover for the engine, not a finger.
    feed.Feed(Motion(60, 50, SDL_BUTTON_RMASK), input);
    feed.Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 60, 50), input);
    ctx.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), Vector3(60.5f, 149.5f, 0.f));
    EXPECT_TRUE(Input::GetMouseButtonUp(Input::kSecondaryButton));
    // The middle button was pressed earlier and never released, so it is still held after the
    // right one goes up.
    EXPECT_TRUE(Input::GetMouseButton(Input::kMiddleButton));
}

}  // namespace
}  // namespace platform
