#pragma once
#include <optional>
#include <string>
#include <vector>

#include "desktop/FrameTarget.h"
#include "desktop/GraphicsQuality.h"
#include "desktop/InstanceData.h"
#include "desktop/PrimitiveMeshes.h"
#include "desktop/ShaderProgram.h"
#include "desktop/ShadowMap.h"
#include "desktop/ScreenShade.h"
#include "desktop/SkyBackdrop.h"

namespace bc::desktop {

class ModelScene;
class GpuModel;
struct ModelDraw;
struct StaticBatch;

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

// Draws the world lit by one sun (with a soft-edged shadow map) and the
// sky's hemisphere light, in linear colour written out as sRGB, with haze
// towards the far plane. Primitives are instanced, one draw per shape
// (opaque first, see-through after); models are skinned in the vertex
// shader, one or two draws each; static models are instanced, one or two
// draws per model however many copies stand. Whatever lies outside the view (or the
// sun's view, for the shadow pass) is not drawn.
class WorldRenderer {
public:
    bool init();
    const std::string& error() const { return error_; }

    // The world into the window's framebuffer (`width` x `height` pixels)
    // at the given quality, with `shade` (straight alpha) blended over all
    // of it before it reaches the window. Returns whether the shade was
    // drawn (not when the world's shaders failed).
    bool drawWorld(std::vector<DrawItem>& items, const ModelScene* models, const View& view, const GraphicsQuality& quality,
                   const std::optional<glm::vec4>& shade = std::nullopt);
    // Primitives only, unshadowed, into the bound framebuffer (the minimap).
    void draw(std::vector<DrawItem>& items, const View& view);

    // Draw calls since the last reset (the frame benchmark's count).
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    struct Programs {
        ShaderProgram program;
        GLint viewProjection = -1, eye = -1, light = -1, sun = -1, sky = -1, ground = -1, fogColor = -1, fog = -1;
        GLint lightViewProjection = -1, shadowMap = -1, shadowTexel = -1;
        GLint model = -1, palette = -1, paint = -1;
    };
    // The lit programs of primitives, skinned and static models, built
    // with or without the sun's shadows.
    struct LitPrograms {
        Programs primitives, skinned, statics;
    };
    bool build(Programs& p, const char* vertex, const std::string& fragment);
    bool buildLit(LitPrograms& lit, bool shadows);
    void setFrameUniforms(const Programs& p, const View& view, const glm::mat4& lightViewProjection);
    void drawPrimitives(std::vector<DrawItem>& items, const glm::mat4& viewProjection, bool seeThrough, bool depthOnly);
    void drawModels(const ModelScene& models, const Programs& p, const glm::mat4& viewProjection, bool seeThrough);
    struct SmallCull {
        Vec3 eye{0.0f};
        float pixelsPerRadius = 0;  // pixels a unit radius spans at unit distance
        float leastPixels = 0;      // 0: nothing is too small
    };
    static SmallCull smallestSeen(const View& view, const GraphicsQuality& quality);
    void drawStatics(const ModelScene& models, const glm::mat4& viewProjection, bool seeThrough, const SmallCull& cull,
                     bool depthOnly);
    void shadowPass(std::vector<DrawItem>& items, const ModelScene* models, const glm::mat4& lightViewProjection);
    void drawGroup(Shape shape, const InstanceData* data, std::size_t count);
    void sortItems(std::vector<DrawItem>& items, Vec3 eye);

    PrimitiveMeshes meshes_;
    SkyBackdrop backdrop_;
    ScreenShade shade_;
    LitPrograms shadowed_, unshadowed_;
    Programs depth_, depthSkinned_, depthStatic_;
    ShadowMap shadowMap_;
    FrameTarget target_;
    std::string error_;
    std::vector<InstanceData> scratch_;
    // This pass's drawn static copies (distance, data), by model in runs.
    struct StaticRun {
        float key = 0;
        const StaticBatch* batch = nullptr;
        std::size_t begin = 0, end = 0;
    };
    std::vector<StaticRun> runs_;
    std::vector<std::pair<float, InstanceData>> copies_;
    std::vector<std::pair<float, std::uint32_t>> order_;  // sort keys of the items
    std::vector<DrawItem> sorted_;
    int drawCalls_ = 0;
    // The window view's eye and forward: roofs are left out for it in
    // every pass, so the sun reaches the rooms the camera looks into.
    Vec3 cutEye_{0.0f}, cutForward_{0, 0, 1};
};

}  // namespace bc::desktop
