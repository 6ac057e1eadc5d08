/*
 * Presses, drags and releases on a child image and checks that the relay on its parent hears the
 * events. The relay's listeners append to one list, which shows both the order and the horizontal
 * delta of each event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/input/Event_OnPointerEvent.h"
#include "platform/core/SceneTestContext.h"
#include "tests/platform/ui/UiTestScene.h"

namespace game {
namespace {

TEST(Event_OnPointerEvent, EventsOfAChildBubbleToTheParentsRelay) {
    platform::SceneTestContext ctx;
    platform::Canvas& canvas = platform::test::MakeCanvas();
    platform::RectTransform& parent =
        platform::test::MakeRect("parent", canvas.transform(), {500.f, 500.f}, {400.f, 400.f});
    platform::test::MakeImage("child", parent.transform(), {200.f, 200.f}, {100.f, 100.f});
    Event_OnPointerEvent& relay = Event_OnPointerEvent::Add(parent.gameObject());
    // Asking a second time returns the relay already there, so callers share one set of listeners.
    EXPECT_EQ(&Event_OnPointerEvent::Add(parent.gameObject()), &relay);

    std::vector<std::string> calls;
    auto log = [&calls](const char* what) {
        return [&calls, what](const platform::PointerEventData& e) {
            calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(e.delta.x)));
        };
    };
    relay.OnPointerDownEvent.Add(log("down"));
    relay.OnDragEvent.Add(log("drag"));
    relay.OnPointerClickEvent.Add(log("click"));
    // Up, enter, exit, begin and end have no listener: the relay ignores them.
    platform::test::PressMoveRelease(ctx, {500.f, 500.f}, {520.f, 500.f}, {520.f, 500.f});
    // Only the move changes the finger's position: 520 - 500 gives the drag its 20, while down and
    // click report 0.
    EXPECT_EQ(calls, (std::vector<std::string>{"down 0", "drag 20", "click 0"}));
}

}  // namespace
}  // namespace game
