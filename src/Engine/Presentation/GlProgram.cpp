/*
 * Builds a shader program from two sources: each is compiled, both are linked, and a failure at
 * either step logs the driver's message and leaves the id 0. Building and deleting a program need
 * a current OpenGL context.
 */
#include "Engine/Presentation/GlProgram.h"

#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Engine::Presentation {

namespace {

std::string InfoLog(GLuint object, bool program)
{
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero, so 1 or less means no message. One zeroed
    // byte is kept even then, which makes the result an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 1 ? length : 1), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(const char* name, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        Engine::Log::Error(fmt::format("Shader '{0}' does not compile: {1}", name, InfoLog(shader, false)));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource)
{
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled even when the vertex stage failed, so errors in both are logged in one run.
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (vertex != 0 && fragment != 0) {
        _program = glCreateProgram();
        glAttachShader(_program, vertex);
        glAttachShader(_program, fragment);
        glLinkProgram(_program);
        GLint ok = 0;
        glGetProgramiv(_program, GL_LINK_STATUS, &ok);
        if (!ok) {
            Engine::Log::Error(fmt::format("Shader '{0}' does not link: {1}", name, InfoLog(_program, true)));
            glDeleteProgram(_program);
            _program = 0;
        }
    }
    // Deleting an attached shader only marks it, and GL frees it together with the program. A
    // shader whose partner did not compile was never attached and goes at once.
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
}

GlProgram::~GlProgram()
{
    if (_program != 0) glDeleteProgram(_program);
}

} // namespace Engine::Presentation
