/*
 * Draws mesh renderers in two rounds. The first walks the running renderers, draws opaque
 * sub-meshes at once and queues the translucent ones in transparent_; the second sorts that queue
 * and draws it. Fill loads one renderer's vertices into vertices_, and DrawSubMesh draws from
 * whatever was filled last, so Fill has to come first for each renderer. Blending itself is not
 * switched here; it stays as the caller set it.
 */
#include "platform/app/MeshPass.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/app/RunningComponents.h"
#include "platform/math/Vector.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {
namespace {

// The inverse transpose keeps normals perpendicular to their faces under uneven scaling, where the
// model matrix alone would tilt them.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 viewProjection;
out vec3 worldNormal;
void main() {
    worldNormal = transpose(inverse(mat3(model))) * normal;
    gl_Position = viewProjection * model * vec4(position, 1.0);
}
)";

// The light direction is negated because it points the way the light travels. With ambient 0.45, a
// face turned straight to the light gets factor 1, one at a cosine of 0.5 gets 0.725, and one
// turned away keeps 0.45.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
uniform vec4 color;
uniform vec3 lightDirection;
uniform float ambient;
out vec4 fragColor;
void main() {
    float lit = max(dot(normalize(worldNormal), -lightDirection), 0.0);
    fragColor = vec4(color.rgb * (ambient + (1.0 - ambient) * lit), color.a);
}
)";

// Null without a filter or a mesh. Draw skips such renderers, and Fill and DrawSubMesh rely on
// that when they dereference the result.
const Mesh* MeshOf(const MeshRenderer& renderer) {
    const auto* filter = renderer.GetComponent<MeshFilter>();
    return filter && filter->sharedMesh() ? filter->sharedMesh().get() : nullptr;
}

// Sub-meshes beyond the last material share it: with 2 materials, sub-mesh 3 takes material 1.
Color ColorOf(const MeshRenderer& renderer, int subMesh) {
    const auto& materials = renderer.materials;
    if (materials.empty()) return Color::White();
    return materials[static_cast<std::size_t>(std::min<int>(subMesh, static_cast<int>(materials.size()) - 1))]
        .color;
}

/// Vertex normals as the area-weighted mean of the faces around each vertex.
std::vector<Vector3> SmoothNormals(const Mesh& mesh) {
    std::vector<Vector3> normals(mesh.vertices().size(), Vector3(0.f));
    const auto& v = mesh.vertices();
    for (int s = 0; s < mesh.subMeshCount(); ++s) {
        const auto& tris = mesh.GetTriangles(s);
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const auto a = static_cast<std::size_t>(tris[i]), b = static_cast<std::size_t>(tris[i + 1]),
                       c = static_cast<std::size_t>(tris[i + 2]);
            // The cross product is twice as long as the triangle's area, so summing it before
            // normalising is what weights the faces.
            const Vector3 n = glm::cross(v[b] - v[a], v[c] - v[a]);
            normals[a] += n;
            normals[b] += n;
            normals[c] += n;
        }
    }
    for (Vector3& n : normals) n = Normalize(n);
    return normals;
}

}  // namespace

MeshPass::MeshPass() : shader_("mesh", kVertexShader, kFragmentShader) {}

void MeshPass::Draw(Engine& engine, const Matrix4x4& view, const Matrix4x4& projection) {
    const Matrix4x4 viewProjection = projection * view;
    shader_.Use();
    shader_.Set("viewProjection", viewProjection);
    shader_.Set("lightDirection", Normalize(kLightDirection));
    shader_.Set("ambient", kAmbient);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Meshes wind their front faces clockwise in this left-handed space, and the projection
    // keeps the handedness on screen (see DrawSubMesh for mirrored objects).
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    transparent_.clear();
    for (const MeshRenderer* renderer : RunningComponents<MeshRenderer>(engine)) {
        const Mesh* mesh = MeshOf(*renderer);
        if (!mesh || mesh->vertexCount() == 0) continue;
        const float depth = MultiplyPoint3x4(view, renderer->transform().position()).z;
        bool filled = false;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            if (ColorOf(*renderer, s).a < 1.f) {
                transparent_.push_back({renderer, s, depth});
                continue;
            }
            // One fill serves all opaque sub-meshes of a renderer, and a wholly translucent
            // renderer is not filled in this round.
            if (!filled) Fill(*renderer);
            filled = true;
            DrawSubMesh(*renderer, s);
        }
    }

    // Depths 2, 9, 5 are drawn as 9, 5, 2. Sub-meshes of one object share a depth, and the stable
    // sort keeps them in their order.
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](const Transparent& a, const Transparent& b) { return a.depth > b.depth; });
    // The depth test stays on, so opaque meshes still hide what lies behind them, while
    // translucent ones do not cut each other out.
    glDepthMask(GL_FALSE);
    for (const Transparent& t : transparent_) {
        // Refilled for each entry, since vertices_ may hold another renderer's mesh by now.
        Fill(*t.renderer);
        DrawSubMesh(*t.renderer, t.subMesh);
    }
    // The mask also governs clearing the depth buffer, so leaving it off would keep old depths in
    // a later clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

void MeshPass::Fill(const MeshRenderer& renderer) {
    const Mesh& mesh = *MeshOf(renderer);
    const std::vector<Vector3> made = mesh.normals().empty() ? SmoothNormals(mesh) : std::vector<Vector3>{};
    // A reference avoids copying the mesh's own normals, which must number at least one per
    // vertex.
    const std::vector<Vector3>& normals = made.empty() ? mesh.normals() : made;
    vertices_.clear();
    vertices_.reserve(mesh.vertices().size() * 6);
    for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
        const Vector3& p = mesh.vertices()[i];
        const Vector3& n = normals[i];
        vertices_.insert(vertices_.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
}

void MeshPass::DrawSubMesh(const MeshRenderer& renderer, int subMesh) {
    const auto& tris = MeshOf(renderer)->GetTriangles(subMesh);
    indices_.assign(tris.begin(), tris.end());
    // A scale of (-1, 1, 1) gives a negative determinant and so counter-clockwise front faces.
    const Matrix4x4 model = renderer.transform().localToWorldMatrix();
    // A mirroring scale turns the winding of every face.
    glFrontFace(glm::determinant(glm::mat3(model)) < 0.f ? GL_CCW : GL_CW);
    shader_.Set("model", model);
    shader_.Set("color", ColorOf(renderer, subMesh));
    stream_.DrawIndexed(GL_TRIANGLES, vertices_, indices_);
}

}  // namespace platform
