/*
 * Owns the drawing passes and runs them in two stages: OnRender clears the buffer and draws the
 * scene, DrawOverlays later adds lines and then UI on top. Both do nothing while passes_ is null,
 * which is the state before Attach and after Detach.
 */
#include "platform/app/Renderer.h"

#include "platform/app/GlApi.h"
#include "platform/app/LinePass.h"
#include "platform/app/MeshPass.h"
#include "platform/app/ParticlePass.h"
#include "platform/app/UiPass.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {

struct Renderer::Passes {
    MeshPass meshes;
    ParticlePass particles;
    LinePass lines;
    UiPass ui;
};

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer::~Renderer() = default;

void Renderer::Attach() {
    if (!passes_) passes_ = std::make_unique<Passes>();
}

void Renderer::Detach() { passes_.reset(); }

void Renderer::SetPictureOrigin(int x, int y) {
    originX_ = x;
    originY_ = y;
}

void Renderer::OnRender() {
    if (!passes_) return;
    // glClear leaves depth untouched while depth writes are off, so the mask is turned on first.
    glDepthMask(GL_TRUE);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(originX_, originY_, Screen::width(), Screen::height());
    // glClear ignores the viewport but obeys the scissor box, which therefore confines the
    // background colour to the picture and leaves the borders black.
    glEnable(GL_SCISSOR_TEST);
    glScissor(originX_, originY_, Screen::width(), Screen::height());
    glClearColor(kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Camera* camera = Camera::main();
    // Without a main camera the frame is just the background; blending is already set for the
    // overlays.
    if (!camera) return;
    const Matrix4x4 view = camera->worldToCameraMatrix();
    const Matrix4x4 projection = camera->projectionMatrix();
    passes_->meshes.Draw(engine_, view, projection);
    passes_->particles.Draw(engine_, view, projection, Screen::height());
}

void Renderer::DrawOverlays() {
    if (!passes_) return;
    glEnable(GL_BLEND);
    passes_->lines.Draw();
    passes_->ui.Draw(engine_, Screen::width(), Screen::height());
}

}  // namespace platform
