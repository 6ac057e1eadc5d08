/*
 * Checks the immediate-mode line drawing: what a behaviour draws in its render callback is found
 * afterwards in GL::batches(), with its colours and matrices. The list describes the latest frame,
 * and misuse of the call order ends the program with a message.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/SceneTestContext.h"
#include "platform/render/GL.h"

namespace platform {
namespace {

class StrokeDrawer : public Behaviour {
public:
    bool draw = true;
    void OnRenderObject() override {
        if (!draw) return;
        // LoadOrtho replaces the current matrices, so push and pop keep that change from reaching
        // later drawing.
        GL::PushMatrix();
        GL::LoadOrtho();
        GL::Begin(GL::LINES);
        // The colour is set once and applies to the vertices after it. The test reads it from the
        // second one.
        GL::Color(Color::Green());
        GL::Vertex3(0.1f, 0.2f, 0.3f);
        GL::Vertex3(0.9f, 0.8f, 0.3f);
        GL::End();
        GL::PopMatrix();
    }
};

TEST(GL, RecordsTheLinesOfTheLastFrame) {
    SceneTestContext ctx;
    auto& drawer = GameObject::Create("drawer").AddComponent<StrokeDrawer>();
    // Two frames, so that a list which kept growing would show two batches instead of one.
    ctx.Step(2);
    ASSERT_EQ(GL::batches().size(), 1u) << "one frame's lines, not every frame's";
    const LineBatch& batch = GL::batches()[0];
    ASSERT_EQ(batch.vertices.size(), 2u);
    EXPECT_EQ(batch.vertices[0].position, Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(batch.vertices[1].color, Color::Green());
    // The ortho projection maps the unit square onto clip space.
    const glm::vec4 corner = batch.projection * batch.modelView * glm::vec4(1.f, 1.f, 0.f, 1.f);
    // The projection maps 0..1 to -1..1, as 2x - 1: the corner at 1 stays at 1 and the origin goes
    // to -1.
    EXPECT_NEAR(corner.x, 1.f, 1e-6f);
    EXPECT_NEAR(corner.y, 1.f, 1e-6f);
    const glm::vec4 origin = batch.projection * glm::vec4(0.f, 0.f, 0.f, 1.f);
    EXPECT_NEAR(origin.x, -1.f, 1e-6f);

    drawer.draw = false;
    // A frame without drawing must still clear the lines of the one before.
    ctx.Step();
    EXPECT_TRUE(GL::batches().empty());
}

TEST(GL, MatricesAreSavedAndRestored) {
    SceneTestContext ctx;
    GL::PushMatrix();
    GL::LoadOrtho();
    GL::PopMatrix();
    // A pair without vertices still records a batch, which carries the matrices in force. Identity
    // here shows that the pop removed the ortho projection.
    GL::Begin(GL::LINES);
    GL::End();
    EXPECT_EQ(GL::batches().back().projection, Matrix4x4(1.f));
    EXPECT_DEATH(GL::PopMatrix(), "GL::PopMatrix without a PushMatrix");
    EXPECT_DEATH(GL::Vertex3(0.f, 0.f, 0.f), "GL::Vertex3 outside Begin/End");
    EXPECT_DEATH(GL::End(), "GL::End without Begin");
}

}  // namespace
}  // namespace platform
