/*
 * Collects quads as plain floats on the CPU and hands them to GL only when the texture changes or
 * the caller flushes. Begin resets the batch and sets the uniforms, Add appends vertices and may
 * send the previous run, and the last run stays undrawn until Flush is called.
 */
#include "platform/app/QuadBatch.h"

#include <glm/gtc/matrix_transform.hpp>

namespace platform {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 texCoord;
out vec4 tint;
void main() {
    gl_Position = projection * vec4(position, 0.0, 1.0);
    texCoord = uv;
    tint = color;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 texCoord;
in vec4 tint;
uniform sampler2D image;
out vec4 fragColor;
void main() { fragColor = texture(image, texCoord) * tint; }
)";

}  // namespace

QuadBatch::QuadBatch() : shader_("quads", kVertexShader, kFragmentShader) {}

void QuadBatch::Begin(int width, int height) {
    vertices_.clear();
    texture_ = 0;
    shader_.Use();
    shader_.Set("projection", glm::ortho(0.f, static_cast<float>(width), 0.f, static_cast<float>(height)));
    shader_.Set("image", 0);
}

void QuadBatch::Add(GLuint texture, const std::array<Vector2, 4>& corners, const Vector2& uvMin,
                    const Vector2& uvMax, const Color& color) {
    // The pending quads go out while texture_ still names their own texture; switching first would
    // draw them with the new one.
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    const std::array<Vector2, 4> uv{uvMin, Vector2(uvMin.x, uvMax.y), uvMax, Vector2(uvMax.x, uvMin.y)};
    // Two triangles share the diagonal from corner 0 to corner 2, so a quad adds 6 vertices of 8
    // floats, 48 in all.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const auto k = static_cast<std::size_t>(i);
        vertices_.insert(vertices_.end(),
                         {corners[k].x, corners[k].y, uv[k].x, uv[k].y, color.r, color.g, color.b, color.a});
    }
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    shader_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    stream_.Draw(GL_TRIANGLES, vertices_);
    vertices_.clear();
}

}  // namespace platform
