/*
 * Records lines into batches held by the current engine's instance, which the static functions
 * reach through Current. Begin opens a batch, Vertex3 appends to the last one and End closes it.
 * Matrices and colour are plain state that stays in force until changed or until OnRender resets
 * it.
 */
#include "platform/render/GL.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/Assert.h"
#include "platform/core/Engine.h"

namespace platform {

GL& GL::Current() { return Engine::Current().System<GL>(); }

void GL::PushMatrix() {
    GL& gl = Current();
    gl.stack_.push_back(gl.matrices_);
}

void GL::PopMatrix() {
    GL& gl = Current();
    PLATFORM_ASSERT(!gl.stack_.empty(), "GL::PopMatrix without a PushMatrix");
    gl.matrices_ = gl.stack_.back();
    gl.stack_.pop_back();
}

void GL::LoadOrtho() {
    GL& gl = Current();
    // Maps the unit square to clip space: (0.5, 0.5, -1) lands at (0, 0, -1), the centre of the
    // near plane.
    gl.matrices_.projection = glm::orthoLH_NO(0.f, 1.f, 0.f, 1.f, -1.f, 100.f);
    gl.matrices_.modelView = Matrix4x4(1.f);
}

void GL::Begin(Mode mode) {
    GL& gl = Current();
    PLATFORM_ASSERT(!gl.open_, "GL::Begin inside Begin/End");
    PLATFORM_ASSERT(mode == LINES, "GL::Begin: only LINES is recorded");
    gl.open_ = true;
    // The matrices are copied, so changing or popping them later leaves this batch as it is.
    gl.batches_.push_back({gl.matrices_.projection, gl.matrices_.modelView, {}});
}

void GL::Color(const platform::Color& color) { Current().color_ = color; }

void GL::Vertex3(float x, float y, float z) {
    GL& gl = Current();
    PLATFORM_ASSERT(gl.open_, "GL::Vertex3 outside Begin/End");
    gl.batches_.back().vertices.push_back({{x, y, z}, gl.color_});
}

void GL::End() {
    GL& gl = Current();
    PLATFORM_ASSERT(gl.open_, "GL::End without Begin");
    gl.open_ = false;
}

const std::vector<LineBatch>& GL::batches() { return Current().batches_; }

void GL::OnRender() {
    batches_.clear();
    // Pushes left without a pop do not carry over into the next frame.
    stack_.clear();
    matrices_ = Matrices();
    color_ = platform::Color::White();
    open_ = false;
}

}  // namespace platform
