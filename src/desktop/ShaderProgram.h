#pragma once
#include <string>

#include "desktop/Gl.h"

namespace bc::desktop {

// A linked vertex + fragment program. Compile errors are kept in error()
// rather than thrown: a broken shader leaves the world undrawn, not the
// game stopped.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool build(const char* vertexSource, const char* fragmentSource);
    const std::string& error() const { return error_; }
    bool valid() const { return program_ != 0; }

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint compile(GLenum stage, const char* source);

    GLuint program_ = 0;
    std::string error_;
};

}  // namespace bc::desktop
