#pragma once

#include <array>
#include <vector>

#include "platform/app/GpuStream.h"
#include "platform/app/ShaderProgram.h"

namespace platform {

/// Textured, coloured quads in screen pixels (origin bottom-left), drawn in the order they
/// are added, blended, one draw call per run of quads on the same texture.
class QuadBatch {
public:
    QuadBatch();

    /// Starts the batch for a screen of `width` x `height` pixels.
    void Begin(int width, int height);
    /// `corners`: bottom-left, top-left, top-right, bottom-right (as
    /// RectTransform::GetWorldCorners gives them). `uvMin` goes with the bottom-left corner,
    /// `uvMax` with the top-right; the texture colour is multiplied by `color`.
    void Add(GLuint texture, const std::array<Vector2, 4>& corners, const Vector2& uvMin,
             const Vector2& uvMax, const Color& color);
    /// Draws what was added since the last flush.
    void Flush();

private:
    ShaderProgram shader_;
    GpuStream stream_{2, 2, 4};
    std::vector<float> vertices_;
    GLuint texture_ = 0;
};

}  // namespace platform
