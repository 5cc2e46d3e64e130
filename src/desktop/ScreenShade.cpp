/*
 * Blends one colour over the viewport with a single triangle that needs no vertex data. init()
 * must succeed first, or draw() does nothing.
 */
#include "desktop/ScreenShade.h"

#include <glm/gtc/type_ptr.hpp>

namespace bc::desktop {
namespace {

// Ids 0, 1 and 2 give (-1,-1), (3,-1) and (-1,3), which covers the whole clip square.
const char* kShadeVertexShader = R"(void main() {
    gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0);
}
)";

const char* kShadeFragmentShader = R"(uniform vec4 colour;
out vec4 fragColor;
void main() { fragColor = colour; }
)";

}  // namespace

ScreenShade::~ScreenShade() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool ScreenShade::init() {
    if (!program_.build(kShadeVertexShader, kShadeFragmentShader)) return false;
    colour_ = program_.uniform("colour");
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

void ScreenShade::draw(const glm::vec4& colour) {
    if (!program_.valid()) return;
    program_.use();
    glUniform4fv(colour_, 1, glm::value_ptr(colour));
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // With the mask left off, later depth writes and depth clears would do nothing.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace bc::desktop
