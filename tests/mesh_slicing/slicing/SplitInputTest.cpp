/*
 * Feeds finger and pointer input to a SplitInput frame by frame and checks what it stores and
 * which objects it cuts. Cubes are placed through the same camera that casts the rays, so a test
 * can say in pixels what a stroke will hit. Apart from the test of a stroke before the first
 * render, the tests step one frame first, so that the cubes are started and the screen size is
 * known. Results are read back from the scene root by name, since both halves keep the name of the
 * object they came from.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/SceneTestContext.h"
#include "platform/input/Input.h"
#include "platform/log/CaptureSink.h"
#include "platform/render/GL.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/Screen.h"
#include "tests/mesh_slicing/slicing/SliceScene.h"

namespace slicing {
namespace {

using platform::Input;
using platform::Vector2;
using test::MakeSliceable;
using test::Sliceables;

/// A 1000 x 1000 screen through a camera at z = -10 looking along +z, with SplitInput on it;
/// the first frame has been rendered, so the screen size is known.
class SplitInputTest : public ::testing::Test {
protected:
    // No frame is stepped here, so the screen size is still zero when a test body begins; a test
    // that needs it calls ctx_.Step() first.
    SplitInputTest() {
        platform::Screen::SetResolution(1000, 1000);
        platform::GameObject& o = platform::GameObject::Create("Camera");
        o.transform().SetPosition({0.f, 0.f, -10.f});
        camera_ = &o.AddComponent<platform::Camera>();
        input_ = &o.AddComponent<SplitInput>();
    }

    /// A cube of `size` at depth 0 under the screen point.
    SplitObject& CubeAt(const std::string& name, const Vector2& screen, float size = 0.2f) {
        return MakeSliceable(name, platform::PrimitiveMesh::Cube(size), WorldAt(screen));
    }

    // Depth 10 from a camera at z = -10 that looks along +z lands on the plane z = 0. The middle
    // of the screen, (500, 500), gives the world origin.
    Vector3 WorldAt(const Vector2& screen) const {
        return camera_->ScreenToWorldPoint({screen.x, screen.y, 10.f});
    }

    /// Finger down at `from`, a frame, moved to `to`, a frame, up, a frame.
    void Stroke(const Vector2& from, const Vector2& to, int finger = 0) {
        // Press, move and release each get a frame of their own, so SplitInput meets them one at a
        // time. The cuts are made in the frame of the release and can be counted as soon as this
        // returns.
        Input::Current().Press(from, finger);
        ctx_.Step();
        Input::Current().Move(to, finger);
        ctx_.Step();
        Input::Current().Release(to, finger);
        ctx_.Step();
    }

    // 1 means left whole and 2 means cut once: the original goes and its two halves take over its
    // name. A further cut of one half gives 3.
    int Count(const std::string& name) const {
        int n = 0;
        for (SplitObject* s : Sliceables()) n += s->gameObject().name() == name;
        return n;
    }

    // Members are initialised before the constructor's body runs, so the context exists by the
    // time the camera object is created there.
    platform::SceneTestContext ctx_;
    platform::Camera* camera_ = nullptr;
    SplitInput* input_ = nullptr;
};

// The stroke is stored in pixels but drawn in fractions of the screen: (100, 200) on 1000 x 1000
// becomes (0.1, 0.2), at the depth of the near plane.
TEST_F(SplitInputTest, TakesItsCameraAndDrawsTheLastStrokeAfterEachFrame) {
    ctx_.Step();
    EXPECT_EQ(input_->viewCamera.get(), camera_);
    EXPECT_EQ(input_->screenSize(), Vector3(1000.f, 1000.f, 0.f));
    Stroke({100.f, 200.f}, {500.f, 800.f});
    EXPECT_EQ(input_->strokeStart(), Vector3(100.f, 200.f, 0.f));
    EXPECT_EQ(input_->strokeEnd(), Vector3(500.f, 800.f, 0.f));
    ctx_.Step();
    ASSERT_EQ(platform::GL::batches().size(), 1u);
    const auto& line = platform::GL::batches()[0].vertices;
    ASSERT_EQ(line.size(), 2u);
    EXPECT_EQ(line[0].position, Vector3(0.1f, 0.2f, camera_->nearClipPlane));
    EXPECT_EQ(line[1].position, Vector3(0.5f, 0.8f, camera_->nearClipPlane));
    EXPECT_EQ(line[1].color, platform::Color::Green());
}

// A press writes only the start, so after the cancel the start is the new (100, 100) while the end
// is still the first stroke's (700, 500).
TEST_F(SplitInputTest, HeldAndCanceledTouchesChangeNothing) {
    CubeAt("Cube", {500.f, 500.f});
    ctx_.Step();
    Stroke({300.f, 500.f}, {700.f, 500.f});
    ASSERT_EQ(Count("Cube"), 2);
    Input& in = Input::Current();
    in.Press({100.f, 100.f});
    ctx_.Step();
    ctx_.Step();  // held still: stationary
    in.MovePointer({900.f, 900.f});
    in.Cancel(0);
    ctx_.Step();
    EXPECT_EQ(input_->strokeStart(), Vector3(100.f, 100.f, 0.f));
    EXPECT_EQ(input_->strokeEnd(), Vector3(700.f, 500.f, 0.f));
    EXPECT_EQ(Count("Cube"), 2);
}

// The stroke is 0.6 of the screen long; with a ray every 0.2 they fall at x = 200, 400, 600 and
// 800, so the second hits Left and the third Right.
TEST_F(SplitInputTest, AStrokeCutsEveryObjectUnderItOnceByThePlaneOfTheStroke) {
    CubeAt("Left", {400.f, 500.f});
    CubeAt("Right", {600.f, 500.f});
    CubeAt("Aside", {500.f, 900.f});
    ctx_.Step();
    Stroke({200.f, 500.f}, {800.f, 500.f});
    EXPECT_EQ(Count("Left"), 2);
    EXPECT_EQ(Count("Right"), 2);
    EXPECT_EQ(Count("Aside"), 1);
    EXPECT_EQ(input_->splitThisStroke().size(), 2u);
    // A horizontal stroke through the middle of the screen: the plane y = 0.
    EXPECT_NEAR(std::abs(input_->cutPlane().normal.y), 1.f, 1e-5f);
    EXPECT_NEAR(input_->cutPlane().distance, 0.f, 1e-5f);
}

TEST_F(SplitInputTest, AnObjectCrossedByEveryRayIsCutOnce) {
    MakeSliceable("Wide", platform::PrimitiveMesh::Cube(1.f), platform::axis::zero, {8.f, 1.f, 1.f});
    ctx_.Step();
    // 0.6 of the screen: rays at s = 0, 0.2, 0.4 and 0.6, all through the box.
    Stroke({200.f, 520.f}, {800.f, 520.f});
    EXPECT_EQ(Count("Wide"), 2);
    ASSERT_EQ(input_->splitThisStroke().size(), 1u);
}

// Lengths are fractions of the screen: 199 pixels of 1000 is 0.199, just under the spacing of 0.2,
// while 200 pixels reach it and cast rays at x = 400 and x = 600 only.
TEST_F(SplitInputTest, StrokesShorterThanTheSpacingCutNothingAndOneOfExactlyTheSpacingCastsTwoRays) {
    CubeAt("Start", {400.f, 500.f});
    CubeAt("Middle", {500.f, 500.f});
    CubeAt("End", {600.f, 500.f});
    ctx_.Step();
    Stroke({400.f, 500.f}, {400.f, 500.f});
    Stroke({400.f, 500.f}, {599.f, 500.f});
    EXPECT_EQ(Sliceables().size(), 3u) << "length 0 and 0.199 cut nothing";

    Stroke({400.f, 500.f}, {600.f, 500.f});
    EXPECT_EQ(Count("Start"), 2);
    EXPECT_EQ(Count("Middle"), 1) << "no ray between t = 0 and t = 1";
    EXPECT_EQ(Count("End"), 2);
}

// Zero, negative and NaN give no usable step. The tiny one is positive, but 0.2 / 1e-30 would ask
// for about 2e29 rays, far more than an int can count.
TEST_F(SplitInputTest, UnusableSpacingsCutNothing) {
    CubeAt("Cube", {500.f, 500.f});
    ctx_.Step();
    platform::CaptureSink log;
    for (float spacing : {0.f, -0.2f, 1e-30f, std::nanf("")}) {
        input_->raySpace = spacing;
        Stroke({400.f, 500.f}, {600.f, 500.f});
        EXPECT_EQ(Count("Cube"), 1) << spacing;
    }
    EXPECT_FALSE(log.Entries().empty());
}

TEST_F(SplitInputTest, AStrokeEndingBeforeTheFirstRenderCutsNothing) {
    CubeAt("Cube", {500.f, 500.f});
    // Start() is called by hand because a Step would also render a frame and so set the screen
    // size.
    input_->Start();
    ASSERT_EQ(input_->screenSize(), Vector3(0.f));
    input_->SetSplitObject({400.f, 500.f, 0.f}, {600.f, 500.f, 0.f});  // infinite length
    input_->SetSplitObject({400.f, 500.f, 0.f}, {400.f, 600.f, 0.f});  // NaN length
    EXPECT_TRUE(input_->splitThisStroke().empty());
    EXPECT_EQ(Sliceables().size(), 1u);
}

TEST_F(SplitInputTest, TwoFingersWriteTheSameStrokeAndEachEndProcessesIt) {
    CubeAt("Cube", {500.f, 500.f});
    ctx_.Step();
    Input& in = Input::Current();
    in.Press({300.f, 500.f}, 0);
    in.Press({100.f, 100.f}, 1);
    ctx_.Step();
    EXPECT_EQ(input_->strokeStart(), Vector3(300.f, 500.f, 0.f)) << "the pointer, not finger 1's position";
    in.Move({700.f, 500.f}, 0);
    in.Move({150.f, 150.f}, 1);
    ctx_.Step();
    EXPECT_EQ(input_->strokeEnd(), Vector3(700.f, 500.f, 0.f));
    in.Release({700.f, 500.f}, 0);
    in.Release({150.f, 150.f}, 1);
    ctx_.Step();
    // Both ends processed the stroke in the same frame; neither the cube, already cut by the
    // first, nor its new halves are cut again in that frame.
    EXPECT_EQ(Count("Cube"), 2);

    // There is no move this time, so the stroke's end is still (700, 500) and the release runs the
    // full stroke from 300 to 700, not one of zero length.
    in.Press({300.f, 500.f}, 0);
    ctx_.Step();
    in.Release({300.f, 500.f}, 0);
    ctx_.Step();
    EXPECT_GT(Count("Cube"), 2) << "a later end processes the stroke again, over the halves";
    EXPECT_EQ(input_->splitThisStroke().size(), 1u) << "the half its rays hit first";
}

// The rays fall at x = 300, 500 and 700, so Broken is hit first and the last ray would have
// reached Later. The failure is logged as an error instead of leaving the frame as an exception,
// and splitThisStroke() holds no object whose cut failed.
TEST_F(SplitInputTest, AFailedCutEndsTheStrokeAndLeavesTheObjectWhole) {
    auto bare = platform::PrimitiveMesh::Cube(0.2f);
    bare->SetTangents({});
    MakeSliceable("Broken", bare, WorldAt({300.f, 500.f}));
    CubeAt("Later", {700.f, 500.f});
    ctx_.Step();
    platform::CaptureSink log;
    Stroke({300.f, 500.f}, {700.f, 500.f});
    EXPECT_EQ(Count("Broken"), 1);
    EXPECT_EQ(Count("Later"), 1) << "the rays after the failure are not cast";
    EXPECT_TRUE(input_->splitThisStroke().empty());
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_EQ(log.Entries().back().level, platform::LogLevel::Error);
}

}  // namespace
}  // namespace slicing
