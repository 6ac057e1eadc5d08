/*
 * Drives simulated fingers over small canvases and checks which UI objects hear which pointer
 * events, in what order and with what data. A test places a gesture on Input::Current(), and
 * ctx.Step() runs the frame that turns it into events, so a press and its release take a frame
 * each. Handler components append text to the shared gEvents list, while buttons record clicks in
 * a vector local to the test. Canvas units equal screen pixels here, and a child's centre counts
 * from its parent's bottom-left corner, which is how finger positions are matched to rectangles.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/SceneTestContext.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerHandlers.h"
#include "tests/platform/ui/UiTestScene.h"

namespace platform {
namespace {

// Global because the handler components below have no link to the running fixture. It outlives a
// test, so SetUp has to empty it or one test would see another's events.
std::vector<std::string> gEvents;

// Relies on the default stream format for floats, which prints a whole number without decimals:
// 400.f becomes "400". The expected strings in the drag test compare the full text, so a change of
// format or precision here breaks them.
std::string Describe(const std::string& what, const PointerEventData& e) {
    std::ostringstream out;
    out << what << " (" << e.position.x << "," << e.position.y << ") d(" << e.delta.x << "," << e.delta.y
        << ") p(" << e.pressPosition.x << "," << e.pressPosition.y << ") #" << e.pointerId;
    return out.str();
}

/// Logs every pointer event it gets as "<object>.<event> (pos) d(delta) p(press) #id".
class AllEvents : public Behaviour,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerEnterHandler,
                  public IPointerExitHandler,
                  public IPointerClickHandler,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler {
public:
    // The event name brings its own dot, so an object called "pad" gives "pad.down" followed by
    // the data from Describe.
    void Log(const char* what, const PointerEventData& e) {
        gEvents.push_back(Describe(gameObject().name() + what, e));
    }
    void OnPointerDown(const PointerEventData& e) override { Log(".down", e); }
    void OnPointerUp(const PointerEventData& e) override { Log(".up", e); }
    void OnPointerEnter(const PointerEventData& e) override { Log(".enter", e); }
    void OnPointerExit(const PointerEventData& e) override { Log(".exit", e); }
    void OnPointerClick(const PointerEventData& e) override { Log(".click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Log(".begin", e); }
    void OnDrag(const PointerEventData& e) override { Log(".drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Log(".end", e); }
};

// Handles the click and nothing else, so a search for a down or drag handler passes over its
// object. It writes the bare name without coordinates, which lets a test compare gEvents directly.
class ClickOnly : public Behaviour, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override {
        gEvents.push_back(gameObject().name() + ".click");
    }
};

// Takes the press but has no up or click handler, which shows where the later events of the same
// press go.
class DownOnly : public Behaviour, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { gEvents.push_back(gameObject().name() + ".down"); }
};

// Keeps the part before the first space, so "pad.drag (410,400) ..." becomes "pad.drag". An entry
// without a space stays whole, because find gives npos and substr then takes the rest. Object
// names used with it must not contain spaces.
std::vector<std::string> Names(const std::vector<std::string>& events) {
    std::vector<std::string> names;
    for (const std::string& e : events) names.push_back(e.substr(0, e.find(' ')));
    return names;
}

// The scene context is a member, so it is built anew for each test and outlives the vectors local
// to the test body.
class PointerEvents : public ::testing::Test {
protected:
    void SetUp() override { gEvents.clear(); }

    // Builds a 200 by 100 button whose click appends its name to `log`. The listener keeps a
    // reference to `log` but its own copy of the name, so the vector must stay alive for as long
    // as the button can still be clicked.
    Button& MakeButton(const std::string& name, Transform& parent, const Vector2& centre,
                       std::vector<std::string>& log) {
        Image& image = test::MakeImage(name, parent, centre, {200.f, 100.f});
        Button& button = image.gameObject().AddComponent<Button>();
        button.onClick.Add([&log, name] { log.push_back(name); });
        return button;
    }

    SceneTestContext ctx;
};

TEST_F(PointerEvents, AClickReachesTheTopmostButtonOnly) {
    Canvas& canvas = test::MakeCanvas();
    std::vector<std::string> clicks;
    MakeButton("under", canvas.transform(), {300.f, 300.f}, clicks);
    MakeButton("over", canvas.transform(), {350.f, 300.f}, clicks);  // the later sibling draws on top
    // "under" spans x 200 to 400 and "over" 250 to 450, so x = 320 lies in both and x = 220 in
    // "under" alone. One entry per tap shows that the covered button hears nothing.
    test::Tap(ctx, {320.f, 300.f});
    test::Tap(ctx, {220.f, 300.f});  // only the lower one is there
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));

    // A canvas of a higher sorting order is on top even when made earlier... and lower when not.
    Canvas& popup = test::MakeCanvas("popup", 5);
    MakeButton("popup", popup.transform(), {300.f, 300.f}, clicks);
    Canvas& back = test::MakeCanvas("back", -1);
    MakeButton("back", back.transform(), {300.f, 300.f}, clicks);
    clicks.clear();
    // Four buttons now cover this point, on canvases of order 0, 5 and -1. "back" was made last
    // and still loses, so the sorting order outweighs the order of creation.
    test::Tap(ctx, {300.f, 300.f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"popup"}));
}

TEST_F(PointerEvents, ClickNeedsReleaseOverTheSameButtonAndInteractable) {
    Canvas& canvas = test::MakeCanvas();
    std::vector<std::string> clicks;
    Button& a = MakeButton("a", canvas.transform(), {300.f, 300.f}, clicks);
    MakeButton("b", canvas.transform(), {300.f, 600.f}, clicks);

    // Uses separate press and release calls instead of Tap, because the tint has to be read while
    // the finger is down and the release happens elsewhere.
    Input::Current().Press({300.f, 300.f});
    ctx.Step();
    EXPECT_NE(a.GetComponent<Image>()->tint(), Color::White());  // pressed tint
    Input::Current().Release({300.f, 600.f});                    // released over the other button
    ctx.Step();
    // The pressed button gets its up event even though the finger left it, otherwise it would keep
    // the pressed tint. Button "b" gets no click either, since the press did not start there.
    EXPECT_EQ(a.GetComponent<Image>()->tint(), Color::White());
    EXPECT_TRUE(clicks.empty());

    a.interactable = false;
    test::Tap(ctx, {300.f, 300.f});
    a.interactable = true;
    // The group sits on the canvas, above the button, and blocks the click although the button's
    // own flag is on again. The two switches are tested one at a time so that neither can hide a
    // failure of the other.
    AlphaGroup& group = canvas.gameObject().AddComponent<AlphaGroup>();
    group.interactable = false;
    test::Tap(ctx, {300.f, 300.f});
    EXPECT_TRUE(clicks.empty());
    group.interactable = true;
    a.onClick.RemoveAllListeners();
    test::Tap(ctx, {300.f, 300.f});
    // "b" lies under the same group, so its click shows that the group is switched on again. The
    // tap on "a" before it leaves no trace because its listener was removed.
    test::Tap(ctx, {300.f, 600.f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

TEST_F(PointerEvents, ADragSequenceCarriesPositionsDeltasAndThePressPosition) {
    Canvas& canvas = test::MakeCanvas();
    test::MakeImage("pad", canvas.transform(), {500.f, 500.f}, {400.f, 400.f})
        .gameObject()
        .AddComponent<AllEvents>();
    Input& input = Input::Current();
    // Finger 3 is used instead of the default 0, so the #3 in the log shows that the id is carried
    // through the whole sequence.
    input.Press({400.f, 400.f}, 3);
    ctx.Step();
    input.Move({406.f, 400.f}, 3);  // under the drag threshold
    ctx.Step();
    input.Move({410.f, 400.f}, 3);  // 10 pixels: the drag begins, with this frame's movement
    ctx.Step();
    ctx.Step();  // no movement: no drag event
    input.Move({420.f, 390.f}, 3);
    ctx.Step();
    input.Release({420.f, 390.f}, 3);
    ctx.Step();
    // The begin event reports d(4,0), the step from 406 to 410, and not the 10 pixels since the
    // press; the 6 pixels moved below the threshold appear in no delta. The press position stays
    // (400,400) throughout. On release the order is end, up, click, exit, and the click still
    // comes after a drag because the pad handled both press and drag.
    EXPECT_EQ(gEvents, (std::vector<std::string>{
                           "pad.enter (400,400) d(0,0) p(400,400) #3",
                           "pad.down (400,400) d(0,0) p(400,400) #3",
                           "pad.begin (410,400) d(4,0) p(400,400) #3",
                           "pad.drag (410,400) d(4,0) p(400,400) #3",
                           "pad.drag (420,390) d(10,-10) p(400,400) #3",
                           "pad.end (420,390) d(0,0) p(400,400) #3",
                           "pad.up (420,390) d(0,0) p(400,400) #3",
                           "pad.click (420,390) d(0,0) p(400,400) #3",
                           "pad.exit (420,390) d(0,0) p(400,400) #3",
                       }));
}

TEST_F(PointerEvents, EventsGoToTheNearestHandlerUpTheHierarchy) {
    Canvas& canvas = test::MakeCanvas();
    RectTransform& panel = test::MakeRect("panel", canvas.transform(), {500.f, 500.f}, {400.f, 400.f});
    panel.gameObject().AddComponent<AllEvents>();
    RectTransform& row = test::MakeRect("row", panel.transform(), {200.f, 200.f}, {300.f, 100.f});
    row.gameObject().AddComponent<DownOnly>();
    Image& icon = test::MakeImage("icon", row.transform(), {150.f, 50.f}, {50.f, 50.f});
    icon.gameObject().AddComponent<ClickOnly>();
    // The icon's centre works out to (500,500): the row is centred there and starts at (350,450),
    // and the icon adds (150,50). It alone has an image, so it is the object hit. The panel could
    // handle down and click too, but the search ends at the first handler on the way up.
    test::Tap(ctx, {500.f, 500.f});
    // Down stops at the row, click at the icon; up goes where the down went (the row has no
    // up handler, so nothing); enter and exit reach the panel through the icon's chain.
    EXPECT_EQ(Names(gEvents),
              (std::vector<std::string>{"panel.enter", "row.down", "icon.click", "panel.exit"}));
}

TEST_F(PointerEvents, DraggingOffAButtonOntoADraggableParentCancelsItsClick) {
    Canvas& canvas = test::MakeCanvas();
    Image& pad = test::MakeImage("pad", canvas.transform(), {500.f, 500.f}, {600.f, 600.f});
    pad.gameObject().AddComponent<AllEvents>();
    std::vector<std::string> clicks;
    Button& button = MakeButton("button", pad.transform(), {300.f, 300.f}, clicks);
    button.gameObject().AddComponent<AllEvents>();
    gEvents.clear();
    // The finger moves 30 pixels, enough to start a drag, yet stays over the button, which spans x
    // 400 to 600. What decides about the click is therefore who handles the drag, not where the
    // finger is.
    test::PressMoveRelease(ctx, {500.f, 500.f}, {530.f, 500.f}, {500.f, 500.f});
    // The button handles the drag itself (AllEvents), so it keeps the press and the click.
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));

    Destroy(*button.GetComponent<AllEvents>());
    // Runs a frame between the removal and the second gesture, so that the gesture finds a button
    // without a drag handler and the search goes on to the pad.
    ctx.Step();
    gEvents.clear();
    clicks.clear();
    test::PressMoveRelease(ctx, {500.f, 500.f}, {530.f, 500.f}, {500.f, 500.f});
    EXPECT_TRUE(clicks.empty());
    // The pad logs no down, because the button is the nearer handler for it. The release jumps
    // back 30 pixels, yet no second drag appears: that frame gives the end and the exit.
    EXPECT_EQ(Names(gEvents),
              (std::vector<std::string>{"pad.enter", "pad.begin", "pad.drag", "pad.end", "pad.exit"}));
    EXPECT_EQ(button.GetComponent<Image>()->tint(), Color::White());  // it got its up at the drag
}

TEST_F(PointerEvents, HiddenAndTransparentObjectsLetThePointerThrough) {
    Canvas& canvas = test::MakeCanvas();
    std::vector<std::string> clicks;
    MakeButton("back", canvas.transform(), {300.f, 300.f}, clicks);
    RectTransform& cover = test::MakeRect("cover", canvas.transform(), {300.f, 300.f}, {800.f, 800.f});
    AlphaGroup& group = cover.gameObject().AddComponent<AlphaGroup>();
    // The cover's lower-left corner is at (-100,-100), so (400,400) inside it puts "front" at
    // (300,300), right over "back". The cover has no image of its own; the group on it acts on
    // "front" from above.
    Button& front = MakeButton("front", cover.transform(), {400.f, 400.f}, clicks);
    EventSystem& events = ctx.engine().System<EventSystem>();
    EXPECT_EQ(events.Raycast({300.f, 300.f}), &front.gameObject());

    // Three ways to let the pointer through are tried in turn: a group that does not block, an
    // inactive object and an image that is no raycast target. Each is undone before the next, so a
    // "back" entry can be traced to one cause, and the last tap reaching "front" shows that all
    // were restored.
    group.blocksRaycasts = false;
    test::Tap(ctx, {300.f, 300.f});
    group.blocksRaycasts = true;
    front.gameObject().SetActive(false);
    test::Tap(ctx, {300.f, 300.f});
    front.gameObject().SetActive(true);
    front.GetComponent<Image>()->raycastTarget = false;
    test::Tap(ctx, {300.f, 300.f});
    front.GetComponent<Image>()->raycastTarget = true;
    test::Tap(ctx, {300.f, 300.f});
    EXPECT_EQ(clicks, (std::vector<std::string>{"back", "back", "back", "front"}));
    EXPECT_EQ(events.Raycast({900.f, 900.f}), nullptr);
}

TEST_F(PointerEvents, EnterAndExitFollowTheFingerAcrossObjects) {
    Canvas& canvas = test::MakeCanvas();
    RectTransform& row = test::MakeRect("row", canvas.transform(), {500.f, 500.f}, {800.f, 200.f});
    row.gameObject().AddComponent<AllEvents>();
    test::MakeImage("left", row.transform(), {200.f, 100.f}, {300.f, 200.f})
        .gameObject()
        .AddComponent<AllEvents>();
    test::MakeImage("right", row.transform(), {600.f, 100.f}, {300.f, 200.f})
        .gameObject()
        .AddComponent<AllEvents>();
    Input::Current().Press({300.f, 500.f});
    ctx.Step();
    // Drops the enter and down events of the press, leaving just what the move causes.
    gEvents.clear();
    // Moves from "left" (x 150 to 450) to "right" (x 550 to 850) in one frame. Exit and enter
    // follow the finger and come first, while the drag stays with "left", where the press began.
    Input::Current().Move({700.f, 500.f});
    ctx.Step();
    // The row holds both: it is neither left nor entered again.
    EXPECT_EQ(Names(gEvents),
              (std::vector<std::string>{"left.exit", "right.enter", "left.begin", "left.drag"}));
}

TEST_F(PointerEvents, TwoFingersAreSeparatePointers) {
    Canvas& canvas = test::MakeCanvas();
    test::MakeImage("a", canvas.transform(), {200.f, 200.f}, {100.f, 100.f})
        .gameObject()
        .AddComponent<DownOnly>();
    test::MakeImage("b", canvas.transform(), {800.f, 200.f}, {100.f, 100.f})
        .gameObject()
        .AddComponent<ClickOnly>();
    Input::Current().Press({200.f, 200.f}, 0);
    Input::Current().Press({800.f, 200.f}, 1);
    ctx.Step();
    // Finger 1 lifts while finger 0 is still down, so the click on "b" depends on its own press
    // being remembered apart from the other. The later release over "a" logs nothing, as that
    // object handles the down alone.
    Input::Current().Release({800.f, 200.f}, 1);
    ctx.Step();
    Input::Current().Release({200.f, 200.f}, 0);
    ctx.Step();
    EXPECT_EQ(gEvents, (std::vector<std::string>{"a.down", "b.click"}));
}

}  // namespace
}  // namespace platform
