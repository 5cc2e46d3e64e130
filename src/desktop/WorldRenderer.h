#pragma once
#include <vector>

#include "desktop/InstanceData.h"
#include "desktop/PrimitiveMeshes.h"
#include "desktop/ShaderProgram.h"
#include "desktop/SkyBackdrop.h"

namespace bc::desktop {

// One shape to draw: which primitive, its world matrix (engine space:
// left-handed, +Y up, +Z forward) and its colour (alpha below 1 blends).
struct DrawItem {
    Shape shape = Shape::Box;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
};

// Where and how to look: a view in engine space, a projection that maps
// engine space (+Z away from the eye) to GL clip space, and the rectangle
// of the framebuffer to draw into (pixels, origin bottom-left as GL has it).
struct View {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    Vec3 eye{0, 0, 0};
    glm::vec4 sky{0.55f, 0.75f, 0.95f, 1.0f};
    // Below the horizon, where the scene's own ground has ended; off for
    // views that look straight down (the minimap keeps its plain sky).
    glm::vec3 ground{0.45f, 0.52f, 0.40f};
    bool horizon = true;
    Vec3 lightDirection = glm::normalize(Vec3(0.4f, -1.0f, 0.3f));  // the way the light travels
    float fogStart = 60.0f, fogEnd = 250.0f;
    int x = 0, y = 0, width = 1, height = 1;
};

// Draws the world as flat-shaded primitives: one instanced draw per shape
// for the opaque items, then one per shape for the see-through ones.
class WorldRenderer {
public:
    bool init();
    const std::string& error() const { return program_.error(); }
    void draw(std::vector<DrawItem>& items, const View& view);

private:
    void drawGroup(Shape shape, const InstanceData* data, std::size_t count);

    PrimitiveMeshes meshes_;
    SkyBackdrop backdrop_;
    ShaderProgram program_;
    GLint viewProjection_ = -1, eye_ = -1, light_ = -1, sky_ = -1, fog_ = -1;
    std::vector<InstanceData> scratch_;
};

}  // namespace bc::desktop
