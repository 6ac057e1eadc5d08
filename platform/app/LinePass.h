#pragma once

#include <vector>

#include "platform/app/GpuStream.h"
#include "platform/app/ShaderProgram.h"

namespace platform {

/// Draws the frame's recorded GL line batches over the scene, each through its own
/// projection and model-view matrices. The batches live in spaces of their own (the unit
/// square of GL::LoadOrtho, most often), so the scene's depth does not hide them.
class LinePass {
public:
    LinePass();

    void Draw();

private:
    ShaderProgram shader_;
    GpuStream stream_{3, 4};
    std::vector<float> vertices_;
};

}  // namespace platform
