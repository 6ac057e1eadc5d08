#pragma once

#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/math/Color.h"

namespace platform {

class LinePass;
class MeshPass;
class ParticlePass;
class UiPass;

/// Draws the engine's frame with OpenGL into the current context's back buffer, at the
/// screen's size, from the picture's corner (SetPictureOrigin); the rest of the buffer is
/// black. The scene (meshes, then particles, through the main camera) is drawn in the
/// render phase; what the frame adds after it (GL lines from after-render callbacks, the
/// canvases as they end the frame, GUI labels) is drawn by DrawOverlays once the frame is
/// over. Inert until Attach: engines without a window never touch GL.
class Renderer final : public EngineSystem {
public:
    /// What shows where nothing is drawn.
    static constexpr Color kBackground{0.33f, 0.5f, 0.68f, 1.f};

    explicit Renderer(Engine& engine);
    ~Renderer() override;

    /// Makes the GL resources; the window's context must be current from here to Detach.
    /// Throws std::runtime_error when a shader does not build.
    void Attach();
    /// Frees the GL resources while the context still exists.
    void Detach();
    bool attached() const { return passes_ != nullptr; }
    /// Where the picture's bottom-left corner is in the back buffer. [Units: px]
    void SetPictureOrigin(int x, int y);

    /// Draws the overlays over the frame's scene. Call after Engine::Step, before showing
    /// the frame or reading it back.
    void DrawOverlays();

    // See EngineSystem::OnRender: clears the frame and draws the scene.
    void OnRender() override;

private:
    struct Passes;

    Engine& engine_;
    std::unique_ptr<Passes> passes_;
    int originX_ = 0, originY_ = 0;
};

}  // namespace platform
