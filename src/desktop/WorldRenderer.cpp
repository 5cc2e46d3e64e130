#include "desktop/WorldRenderer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

namespace bc::desktop {
namespace {

const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 model0;
layout(location = 2) in vec4 model1;
layout(location = 3) in vec4 model2;
layout(location = 4) in vec4 model3;
layout(location = 5) in vec4 color;
uniform mat4 viewProjection;
out vec3 worldPosition;
out vec4 baseColor;
void main() {
    vec4 world = mat4(model0, model1, model2, model3) * vec4(position, 1.0);
    worldPosition = world.xyz;
    baseColor = color;
    gl_Position = viewProjection * world;
}
)";

// The face normal comes from the derivatives of the world position, which
// gives the faceted look without a normal per vertex; it is turned towards
// the eye so the handedness of the engine's space does not matter.
const char* kFragmentShader = R"(#version 330 core
in vec3 worldPosition;
in vec4 baseColor;
uniform vec3 eye;
uniform vec3 lightDirection;
uniform vec3 sky;
uniform vec2 fog;
out vec4 fragColor;
void main() {
    vec3 n = normalize(cross(dFdx(worldPosition), dFdy(worldPosition)));
    vec3 toEye = eye - worldPosition;
    if (dot(n, toEye) < 0.0) n = -n;
    float diffuse = max(dot(n, -lightDirection), 0.0);
    float skyLight = 0.5 + 0.5 * n.y;
    vec3 lit = baseColor.rgb * (0.35 + 0.2 * skyLight + 0.6 * diffuse);
    float haze = smoothstep(fog.x, fog.y, length(toEye));
    fragColor = vec4(mix(lit, sky, haze), baseColor.a);
}
)";

bool isSeeThrough(const DrawItem& item) { return item.color.a < 0.999f; }

}  // namespace

bool WorldRenderer::init() {
    if (!program_.build(kVertexShader, kFragmentShader)) return false;
    viewProjection_ = program_.uniform("viewProjection");
    eye_ = program_.uniform("eye");
    light_ = program_.uniform("lightDirection");
    sky_ = program_.uniform("sky");
    fog_ = program_.uniform("fog");
    meshes_.build();
    backdrop_.init();  // without it the plain sky colour stays behind the world
    return true;
}

void WorldRenderer::draw(std::vector<DrawItem>& items, const View& view) {
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(view.sky.r, view.sky.g, view.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!program_.valid()) return glDisable(GL_SCISSOR_TEST);
    if (view.horizon) backdrop_.draw(view);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    program_.use();
    glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(eye_, 1, glm::value_ptr(view.eye));
    glUniform3fv(light_, 1, glm::value_ptr(view.lightDirection));
    glUniform3f(sky_, view.sky.r, view.sky.g, view.sky.b);
    glUniform2f(fog_, view.fogStart, view.fogEnd);
    meshes_.bind();

    // Opaque first, grouped by shape; see-through last so they blend over
    // what is behind them.
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (isSeeThrough(a) != isSeeThrough(b)) return !isSeeThrough(a);
        return a.shape < b.shape;
    });
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin;
        scratch_.clear();
        while (end < items.size() && items[end].shape == items[begin].shape &&
               isSeeThrough(items[end]) == isSeeThrough(items[begin])) {
            scratch_.push_back({items[end].model, items[end].color});
            ++end;
        }
        if (isSeeThrough(items[begin])) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        // Ground planes sit a hair behind whatever lies flat on them (a
        // floor, a road), so coplanar faces do not flicker.
        const bool plane = items[begin].shape == Shape::Plane;
        if (plane) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.0f, 2.0f);
        }
        drawGroup(items[begin].shape, scratch_.data(), scratch_.size());
        if (plane) glDisable(GL_POLYGON_OFFSET_FILL);
        begin = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void WorldRenderer::drawGroup(Shape shape, const InstanceData* data, std::size_t count) {
    const PrimitiveMeshes::Range& r = meshes_.range(shape);
    glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());
    // Orphan the buffer each group so the driver need not wait for the
    // previous draw to finish reading it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(InstanceData)), data, GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(r.firstIndex),
                            static_cast<GLsizei>(count));
}

}  // namespace bc::desktop
