#pragma once

#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/LineBatch.h"

namespace platform {

/// Immediate-mode line drawing for after-render callbacks. Nothing is drawn here: each
/// Begin ... End is recorded as a LineBatch, for the renderer to draw over the frame and for
/// tests to read. The batches of a frame are kept until the next frame renders. Matrices
/// start as the identity each frame; misuse (a vertex outside Begin/End, popping an empty
/// stack) throws std::logic_error.
class GL final : public EngineSystem {
public:
    enum Mode { LINES = 1 };

    explicit GL(Engine&) {}

    /// Saves and restores the projection and model-view matrices.
    static void PushMatrix();
    static void PopMatrix();
    /// Projection over the unit square: x and y from 0 to 1, z from -1 (near) to 100 (far);
    /// model-view the identity.
    static void LoadOrtho();
    static void Begin(Mode mode);
    /// Colour of the vertices that follow.
    static void Color(const platform::Color& color);
    static void Vertex3(float x, float y, float z);
    static void Vertex(const Vector3& v) { Vertex3(v.x, v.y, v.z); }
    static void End();

    /// The batches recorded since this frame's render began.
    static const std::vector<LineBatch>& batches();

    // See EngineSystem::OnRender
    void OnRender() override;

private:
    struct Matrices {
        Matrix4x4 projection{1.f};
        Matrix4x4 modelView{1.f};
    };

    static GL& Current();

    Matrices matrices_;
    std::vector<Matrices> stack_;
    platform::Color color_ = platform::Color::White();
    bool open_ = false;
    std::vector<LineBatch> batches_;
};

}  // namespace platform
