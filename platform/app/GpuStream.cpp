/*
 * Sends interleaved float vertices, and indices if given, to the GPU and draws them at once. The
 * constructor records the attribute layout in the vertex array, so a draw only has to bind it,
 * refill the buffers and issue the call. Empty input draws nothing.
 */
#include "platform/app/GpuStream.h"

#include <cstdint>

namespace platform {

GpuStream::GpuStream(std::initializer_list<int> attributeSizes) {
    for (int size : attributeSizes) stride_ += size;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ebo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The vertex array remembers this binding, which is why DrawIndexed can fill the index buffer
    // right after Upload has bound the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo_);
    GLuint location = 0;
    std::uintptr_t offset = 0;
    // For sizes {3, 4} the stride is 7 floats, 28 bytes, with the attributes at byte offsets 0 and
    // 12.
    for (int size : attributeSizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE,
                              stride_ * static_cast<GLsizei>(sizeof(float)),
                              reinterpret_cast<const void*>(offset));
        offset += static_cast<std::uintptr_t>(size) * sizeof(float);
        ++location;
    }
    glBindVertexArray(0);
}

GpuStream::~GpuStream() {
    glDeleteBuffers(1, &ebo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void GpuStream::Upload(std::span<const float> vertices) {
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
}

void GpuStream::Draw(GLenum mode, std::span<const float> vertices) {
    if (vertices.empty()) return;
    Upload(vertices);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / static_cast<std::size_t>(stride_)));
    glBindVertexArray(0);
}

void GpuStream::DrawIndexed(GLenum mode, std::span<const float> vertices, std::span<const unsigned> indices) {
    if (vertices.empty() || indices.empty()) return;
    Upload(vertices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(mode, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace platform
