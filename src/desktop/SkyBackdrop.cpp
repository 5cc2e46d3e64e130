#include "desktop/SkyBackdrop.h"

#include <glm/gtc/type_ptr.hpp>

#include "desktop/WorldRenderer.h"

namespace bc::desktop {
namespace {

// The eye's ray through each pixel, from the two ends of the view volume:
// their homogeneous points are linear across the screen, so the corners'
// are worked out once per vertex and interpolated, not per pixel.
const char* kSkyVertexShader = R"(uniform mat4 inverseViewProjection;
out vec4 nearPoint;
out vec4 farPoint;
void main() {
    vec2 ndc = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    nearPoint = inverseViewProjection * vec4(ndc, -1.0, 1.0);
    farPoint = inverseViewProjection * vec4(ndc, 1.0, 1.0);
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* kSkyFragmentShader = R"(in vec4 nearPoint;
in vec4 farPoint;
uniform vec3 sky;
uniform vec3 horizon;
uniform vec3 ground;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 above = mix(horizon, sky, smoothstep(0.0, 0.35, direction.y));
    vec3 below = mix(horizon, ground, smoothstep(0.0, 0.08, -direction.y));
    fragColor = vec4(direction.y >= 0.0 ? above : below, 1.0);
}
)";

}  // namespace

SkyBackdrop::~SkyBackdrop() {
    if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
}

bool SkyBackdrop::init() {
    if (!program_.build(kSkyVertexShader, kSkyFragmentShader)) return false;
    inverseViewProjection_ = program_.uniform("inverseViewProjection");
    sky_ = program_.uniform("sky");
    horizon_ = program_.uniform("horizon");
    ground_ = program_.uniform("ground");
    glGenVertexArrays(1, &vertexArray_);
    return true;
}

void SkyBackdrop::draw(const View& view, bool behindWorld) {
    if (!program_.valid()) return;
    const glm::mat4 inverse = glm::inverse(view.projection * view.view);
    // The horizon is the sky paled towards white, as haze makes it.
    const glm::vec3 sky(view.sky);
    const glm::vec3 horizon = glm::mix(sky, glm::vec3(1.0f), 0.45f);
    program_.use();
    glUniformMatrix4fv(inverseViewProjection_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(sky_, 1, glm::value_ptr(sky));
    glUniform3fv(horizon_, 1, glm::value_ptr(horizon));
    glUniform3fv(ground_, 1, glm::value_ptr(view.ground));
    // The triangle lies on the far plane: it passes a less-or-equal test
    // only where the depth buffer is as it was cleared.
    if (behindWorld) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

}  // namespace bc::desktop
