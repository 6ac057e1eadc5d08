#pragma once

#include <initializer_list>
#include <span>

#include "platform/app/GlApi.h"

namespace platform {

/// A vertex array with one interleaved float buffer (and an index buffer) that is refilled
/// for every draw: the scene's meshes, particles and quads change from frame to frame, so
/// nothing is kept on the GPU between draws. Needs a current GL context for its whole life.
class GpuStream {
public:
    /// Float components of each attribute, at locations 0, 1, 2...
    explicit GpuStream(std::initializer_list<int> attributeSizes);
    ~GpuStream();
    GpuStream(const GpuStream&) = delete;
    GpuStream& operator=(const GpuStream&) = delete;

    /// Floats per vertex.
    int stride() const { return stride_; }

    /// Uploads vertices (a multiple of stride() floats) and draws them in order.
    void Draw(GLenum mode, std::span<const float> vertices);
    /// Uploads vertices and indices and draws the indexed primitives.
    void DrawIndexed(GLenum mode, std::span<const float> vertices, std::span<const unsigned> indices);

private:
    void Upload(std::span<const float> vertices);

    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    int stride_ = 0;
};

}  // namespace platform
