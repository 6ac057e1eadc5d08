/*
 * Checks how input events become touches, mouse buttons and a pointer position, frame by frame.
 * The tests create a SceneTestContext first, feed events to Input::Current() and call ctx.Step();
 * the static queries show the events after that step, not before. They follow one finger through
 * its phases, tie finger 0 to the primary button, spread a quick press and release over several
 * frames, and keep several fingers apart. The last test checks that a component's Update sees the
 * input of its own frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

struct Seen {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
};

// Reads by index, not by finger id, so at least one touch must be present when it is called.
Seen Touch0() {
    const Touch t = Input::GetTouch(0);
    return {t.phase, t.position, t.deltaPosition};
}

TEST(Input, TouchPhasesAcrossFrames) {
    SceneTestContext ctx;
    Input& in = Input::Current();
    in.Press({100.f, 200.f});
    EXPECT_EQ(Input::touchCount(), 0) << "fed events wait for the next input phase";

    struct Step {
        // Feeds the events of one frame. The lambdas below capture nothing, so they convert to
        // this plain function pointer.
        void (*feed)(Input&);
        TouchPhase phase;
        Vector2 position, delta;
    };
    // The press was fed before the loop, so the first row adds nothing and still sees Began. The
    // delta is the way since the previous frame: (130, 180) - (100, 200) = (30, -20). A release
    // carries a position too, so the Ended row still moves by (10, 0).
    const Step steps[] = {
        {[](Input&) {}, TouchPhase::Began, {100.f, 200.f}, {0.f, 0.f}},
        {[](Input&) {}, TouchPhase::Stationary, {100.f, 200.f}, {0.f, 0.f}},
        {[](Input& i) {
             i.Move({130.f, 180.f});
         },
         TouchPhase::Moved,
         {130.f, 180.f},
         {30.f, -20.f}},
        {[](Input&) {}, TouchPhase::Stationary, {130.f, 180.f}, {0.f, 0.f}},
        {[](Input& i) {
             i.Release({140.f, 180.f});
         },
         TouchPhase::Ended,
         {140.f, 180.f},
         {10.f, 0.f}},
    };
    for (const Step& s : steps) {
        s.feed(in);
        ctx.Step();
        // Asserted, since Touch0 would otherwise ask for a touch that is not there.
        ASSERT_EQ(Input::touchCount(), 1);
        const Seen seen = Touch0();
        EXPECT_EQ(seen.phase, s.phase);
        EXPECT_EQ(seen.position, s.position);
        EXPECT_EQ(seen.delta, s.delta);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    }
    // The ended touch was still listed in the frame that reported Ended; it is gone one step
    // later.
    ctx.Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(Input, PrimaryButtonFollowsFingerZero) {
    SceneTestContext ctx;
    Input& in = Input::Current();
    in.Press({10.f, 20.f});
    ctx.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(10.f, 20.f, 0.f));
    ctx.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    in.Move({15.f, 25.f});
    in.Release({16.f, 26.f});
    // The frame starts at (10, 20). The move adds (5, 5) and the release (1, 1), which gives the
    // delta (6, 6) and the final position (16, 26).
    ctx.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(16.f, 26.f, 0.f));
    EXPECT_EQ(Touch0().delta, Vector2(6.f, 6.f)) << "moves and the release of one frame add up";
    // The up signal lasts one frame, like the down signal above.
    ctx.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST(Input, PressAndReleaseInOneFrameShowBothPhases) {
    SceneTestContext ctx;
    Input& in = Input::Current();
    in.Press({5.f, 5.f});
    in.Release({5.f, 5.f});
    in.Press({50.f, 50.f});
    // Three events of the same finger are queued together, yet no phase may be lost: the release
    // waits for the second frame and the second press for the third. The fourth frame has no event
    // left and is Stationary.
    const TouchPhase expected[] = {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                   TouchPhase::Stationary};
    for (TouchPhase phase : expected) {
        ctx.Step();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, phase);
    }
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(50.f, 50.f));
}

TEST(Input, FingersAreIndependentAndKeepTheirOrder) {
    SceneTestContext ctx;
    Input& in = Input::Current();
    // The ids are neither 0 nor consecutive, so an index mistaken for a finger id would show.
    in.Press({1.f, 1.f}, 3);
    in.Press({2.f, 2.f}, 7);
    ctx.Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
    EXPECT_FALSE(Input::GetMouseButton(0)) << "only finger 0 is the pointer";
    EXPECT_EQ(Input::mousePosition(), Vector3(0.f));

    in.Cancel(3);
    in.Move({4.f, 2.f}, 7);
    ctx.Step();
    // A canceled touch keeps its index for the frame that reports it. After the next step it is
    // gone and finger 7 moves from index 1 to index 0, so code that follows a finger must go by
    // fingerId.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    ctx.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_DEATH(Input::GetTouch(1), "Input::GetTouch: index 1 outside 0..1");
}

TEST(Input, SecondaryButtonAndHover) {
    SceneTestContext ctx;
    Input& in = Input::Current();
    // Hovering moves the pointer without any button held, so no touch appears.
    in.MovePointer({300.f, 400.f});
    ctx.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(300.f, 400.f, 0.f));
    EXPECT_EQ(Input::touchCount(), 0);

    in.PressButton(Input::kSecondaryButton, {310.f, 410.f});
    in.ReleaseButton(Input::kSecondaryButton, {310.f, 410.f});
    // Press and release arrived in the same frame, and as with touches they are shown apart: down
    // and held in this frame, up in the next.
    ctx.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_EQ(Input::touchCount(), 0) << "only the primary button is a touch";
    EXPECT_EQ(Input::mousePosition(), Vector3(310.f, 410.f, 0.f));
    ctx.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // A button number out of range ends the process with a message. EXPECT_DEATH makes the call in
    // a child process, so the test program goes on.
    EXPECT_DEATH(Input::GetMouseButton(5), "Input: mouse button 5 does not exist");
}

TEST(Input, StrayEventsChangeNothing) {
    SceneTestContext ctx;
    Input& in = Input::Current();
    // No finger and no button was pressed before, so these events have nothing to act on: they
    // must create no touch and raise no up signal.
    in.Move({9.f, 9.f});
    in.Release({9.f, 9.f}, 2);
    in.ReleaseButton(Input::kSecondaryButton, {9.f, 9.f});
    ctx.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(1));
}

// Adds one phase per touch on each Update, so the list shows both what a component saw and in how
// many frames.
class PhaseReader : public Behaviour {
public:
    std::vector<TouchPhase> seen;
    void Update() override {
        for (int i = 0; i < Input::touchCount(); ++i) seen.push_back(Input::GetTouch(i).phase);
    }
};

TEST(Input, UpdateSeesTheFramesInput) {
    SceneTestContext ctx;
    auto& reader = GameObject::Create("reader").AddComponent<PhaseReader>();
    Input& in = Input::Current();
    in.Press({1.f, 1.f});
    ctx.Step();
    in.Release({1.f, 1.f});
    ctx.Step();
    // Two steps give exactly two entries: the phases were already current when Update ran, and
    // neither was seen twice.
    EXPECT_EQ(reader.seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

}  // namespace
}  // namespace platform
