#pragma once

#include <vector>

#include "platform/app/GpuStream.h"
#include "platform/app/ShaderProgram.h"

namespace platform {

class Engine;
class MeshRenderer;

/// Draws the running mesh renderers as the camera sees them: each sub-mesh in its material's
/// colour under one directional light. Opaque sub-meshes first; then those with a colour
/// alpha below 1, farthest first, blended over them without writing depth.
class MeshPass {
public:
    /// Direction the light travels, in world space: down, away from a camera looking along +z,
    /// and a little to the right, so that tops, fronts and sides read apart.
    static constexpr Vector3 kLightDirection{0.35f, -0.8f, 0.5f};
    /// Share of a material's colour that unlit faces keep. [Limit: 0..1]
    static constexpr float kAmbient = 0.45f;

    MeshPass();

    void Draw(Engine& engine, const Matrix4x4& view, const Matrix4x4& projection);

private:
    struct Transparent {
        const MeshRenderer* renderer;
        int subMesh;
        float depth;  // of the object's origin in front of the camera
    };

    /// Positions and normals of the renderer's mesh (normals made up when it has none).
    void Fill(const MeshRenderer& renderer);
    void DrawSubMesh(const MeshRenderer& renderer, int subMesh);

    ShaderProgram shader_;
    GpuStream stream_{3, 3};
    std::vector<float> vertices_;
    std::vector<unsigned> indices_;
    std::vector<Transparent> transparent_;
};

}  // namespace platform
