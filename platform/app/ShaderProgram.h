#pragma once

#include <string>

#include "platform/app/GlApi.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"

namespace platform {

/// A linked GLSL 3.30 program of one vertex and one fragment shader. Needs a current GL
/// context for its whole life; a compile or link failure throws std::runtime_error with the
/// driver's log.
class ShaderProgram {
public:
    ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    /// Location of a uniform (-1 when the shader has none of that name).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

    void Set(const char* name, const Matrix4x4& m) const;
    void Set(const char* name, const Color& c) const;
    void Set(const char* name, const Vector3& v) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;

private:
    GLuint program_ = 0;
};

}  // namespace platform
