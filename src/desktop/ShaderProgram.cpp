/*
 * Compiles a vertex and a fragment shader and links them into one GL program. build() passes each
 * source through compile() and stores the program only once linking has succeeded, so valid()
 * stays false after a failed first build and error() names the stage that failed. Building, using
 * and destroying it need a current GL context.
 */
#include "desktop/ShaderProgram.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/ShaderHeader.h"

namespace bc::desktop {

ShaderProgram::~ShaderProgram() {
    if (program_) glDeleteProgram(program_);
}

// Every source gets the platform's shader header; a source's own #version
// line gives way to it.
GLuint ShaderProgram::compile(GLenum stage, const char* source) {
    std::string_view body = source;
    // The newline goes with the directive: in "#version 330\nvoid" it is found at 12, so 13
    // characters are dropped.
    if (body.starts_with("#version")) body.remove_prefix(std::min(body.size(), body.find('\n') + 1));
    const std::string full = std::string(kShaderHeader) + std::string(body);
    const char* text0 = full.c_str();
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text0, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The extra byte keeps the text terminated even when the reported log length is 0.
    std::vector<char> text(static_cast<std::size_t>(length) + 1, '\0');
    glGetShaderInfoLog(shader, length, nullptr, text.data());
    error_ = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + text.data();
    glDeleteShader(shader);
    return 0;
}

bool ShaderProgram::build(const char* vertexSource, const char* fragmentSource) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    // Skipped after a vertex failure, so error_ keeps the vertex message.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return false;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetProgramInfoLog(program, sizeof text, nullptr, text);
        error_ = std::string("link: ") + text;
        glDeleteProgram(program);
        return false;
    }
    program_ = program;
    return true;
}

}  // namespace bc::desktop
