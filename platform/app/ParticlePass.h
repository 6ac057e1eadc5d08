#pragma once

#include <vector>

#include "platform/app/GpuStream.h"
#include "platform/app/ShaderProgram.h"

namespace platform {

class Engine;

/// Draws the live particles of the running particle systems as round points of their size
/// and colour, blended over the scene, hidden behind nearer meshes but writing no depth.
class ParticlePass {
public:
    ParticlePass();

    /// `viewportHeight` in pixels turns a particle's size in metres into pixels.
    void Draw(Engine& engine, const Matrix4x4& view, const Matrix4x4& projection, int viewportHeight);

private:
    ShaderProgram shader_;
    GpuStream stream_{3, 1, 4};
    std::vector<float> vertices_;
};

}  // namespace platform
