/*
 * Builds a GL program from two sources in the constructor and sets its uniforms by name
 * afterwards. Compile and InfoLog turn a driver failure into an exception, so a constructed object
 * holds a linked program. Setters write to whichever program is in use, so Use must come before
 * Set.
 */
#include "platform/app/ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace platform {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating null in the length and reports 0 when there is no log; one
    // character is kept at least.
    std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
              : glGetShaderInfoLog(object, length, nullptr, log.data());
    return log;
}

GLuint Compile(const std::string& name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        // The log belongs to the shader object, so it is copied out before the object is deleted.
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name + "' does not compile: " + log);
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    // The suffix tells which stage failed: a program named "quads" reports "quads.vert" or
    // "quads.frag".
    const GLuint vertex = Compile(name + ".vert", GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name + ".frag", GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        const std::string log = InfoLog(program_, true);
        // The destructor does not run for an object whose constructor throws, so the program is
        // deleted by hand.
        glDeleteProgram(program_);
        throw std::runtime_error("shader program '" + name + "' does not link: " + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

void ShaderProgram::Set(const char* name, const Matrix4x4& m) const {
    // GL_FALSE means no transposing, as glm already stores columns first. A name the shader lacks
    // gives location -1, which GL silently ignores.
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void ShaderProgram::Set(const char* name, const Color& c) const {
    glUniform4f(Uniform(name), c.r, c.g, c.b, c.a);
}
void ShaderProgram::Set(const char* name, const Vector3& v) const {
    glUniform3f(Uniform(name), v.x, v.y, v.z);
}
void ShaderProgram::Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
void ShaderProgram::Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }

}  // namespace platform
