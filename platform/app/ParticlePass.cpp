/*
 * Gathers the particles of all running systems into one array and draws them in a single call as
 * round points that shrink with distance. They are not sorted, so overlapping ones blend in the
 * order of the systems and their lists.
 */
#include "platform/app/ParticlePass.h"

#include "platform/app/RunningComponents.h"
#include "platform/render/ParticleSystem.h"

namespace platform {
namespace {

// With a perspective projection w is the depth. For projection[1][1] = 1 and a viewport 960 high
// the factor is 480, so a particle of size 0.1 at depth 2 is 24 pixels wide. The limits avoid a
// division by zero and points under one pixel.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in float size;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform float pixelsPerUnitAtOneMetre;
out vec4 particleColor;
void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    gl_PointSize = max(1.0, size * pixelsPerUnitAtOneMetre / max(gl_Position.w, 1e-3));
    particleColor = color;
}
)";

// Points are squares; dropping the corners leaves a disc.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 particleColor;
out vec4 fragColor;
void main() {
    if (length(gl_PointCoord - vec2(0.5)) > 0.5) discard;
    fragColor = particleColor;
}
)";

}  // namespace

ParticlePass::ParticlePass() : shader_("particles", kVertexShader, kFragmentShader) {}

void ParticlePass::Draw(Engine& engine, const Matrix4x4& view, const Matrix4x4& projection,
                        int viewportHeight) {
    vertices_.clear();
    for (const ParticleSystem* system : RunningComponents<ParticleSystem>(engine))
        for (const Particle& p : system->particles())
            vertices_.insert(vertices_.end(), {p.position.x, p.position.y, p.position.z, p.size, p.color.r,
                                               p.color.g, p.color.b, p.color.a});
    if (vertices_.empty()) return;
    shader_.Use();
    shader_.Set("viewProjection", projection * view);
    // A diameter of one metre at one metre's depth covers projection[1][1] half-heights.
    shader_.Set("pixelsPerUnitAtOneMetre", projection[1][1] * 0.5f * static_cast<float>(viewportHeight));
    // Without this, OpenGL ignores the shader's gl_PointSize.
    glEnable(GL_PROGRAM_POINT_SIZE);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    stream_.Draw(GL_POINTS, vertices_);
    glDepthMask(GL_TRUE);
}

}  // namespace platform
