#pragma once

#include <string>

#include <epoxy/gl.h>

namespace Engine::Presentation {

// A linked vertex + fragment shader program. Compile or link errors are logged once and leave
// the program empty (Valid() false), so a broken shader draws nothing instead of stopping the game.
class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const noexcept { return _program != 0; }
    GLuint Id() const noexcept { return _program; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

private:
    GLuint _program = 0;
};

} // namespace Engine::Presentation
