/*
 * Copies each recorded line batch into a flat array of seven floats per vertex, position then
 * colour, and draws it with a matrix of its own. The array is reused from batch to batch.
 */
#include "platform/app/LinePass.h"

#include "platform/render/GL.h"

namespace platform {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 modelViewProjection;
out vec4 lineColor;
void main() {
    gl_Position = modelViewProjection * vec4(position, 1.0);
    lineColor = color;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 lineColor;
out vec4 fragColor;
void main() { fragColor = lineColor; }
)";

}  // namespace

LinePass::LinePass() : shader_("lines", kVertexShader, kFragmentShader) {}

void LinePass::Draw() {
    shader_.Use();
    // The depth test stays off after this pass, so a pass that needs it has to turn it on itself.
    glDisable(GL_DEPTH_TEST);
    for (const LineBatch& batch : GL::batches()) {
        vertices_.clear();
        // A dangling last vertex has no other end.
        const std::size_t ends = batch.vertices.size() & ~std::size_t{1};
        // Clearing the lowest bit rounds down to whole pairs: 5 vertices give 4 ends, two lines.
        for (std::size_t i = 0; i < ends; ++i) {
            const LineVertex& v = batch.vertices[i];
            vertices_.insert(vertices_.end(), {v.position.x, v.position.y, v.position.z, v.color.r, v.color.g,
                                               v.color.b, v.color.a});
        }
        shader_.Set("modelViewProjection", batch.projection * batch.modelView);
        stream_.Draw(GL_LINES, vertices_);
    }
}

}  // namespace platform
