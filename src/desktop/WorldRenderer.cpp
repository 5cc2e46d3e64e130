#include "desktop/WorldRenderer.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/FaceCulling.h"
#include "desktop/Frustum.h"
#include "desktop/StreamUpload.h"
#include "desktop/ModelScene.h"
#include "desktop/WorldShaders.h"

namespace bc::desktop {
namespace {

bool isSeeThrough(const DrawItem& item) { return item.color.a < 0.999f; }

// Radius of each unit primitive's bounding sphere.
float unitRadius(Shape shape) {
    switch (shape) {
        case Shape::Plane: return 7.08f;
        case Shape::Box: return 0.87f;
        case Shape::Sphere: return 0.5f;
        case Shape::Capsule: return 1.0f;
        case Shape::Cylinder: return 1.12f;
        default: return 0.75f;
    }
}

bool visible(const Frustum& f, const DrawItem& item) {
    const float scale = std::max({glm::length(Vec3(item.model[0])), glm::length(Vec3(item.model[1])), glm::length(Vec3(item.model[2]))});
    return f.sees(Vec3(item.model[3]), unitRadius(item.shape) * scale);
}

// The sun and the sky's light, linear.
const Vec3 kSun(0.95f, 0.88f, 0.74f), kSkyLight(0.40f, 0.45f, 0.55f), kGroundLight(0.26f, 0.24f, 0.20f);
// How far around the view's focus the sun's shadows reach.
constexpr float kShadowRadius = 32.0f;
constexpr float kFocusAhead = 16.0f;

Vec3 toLinear(glm::vec3 c) { return glm::pow(glm::clamp(c, glm::vec3(0.0f), glm::vec3(1.0f)), glm::vec3(2.2f)); }

}  // namespace

bool WorldRenderer::build(Programs& p, const char* vertex, const std::string& fragment) {
    if (!p.program.build(vertex, fragment.c_str())) {
        error_ = p.program.error();
        return false;
    }
    const ShaderProgram& s = p.program;
    p.viewProjection = s.uniform("viewProjection");
    p.eye = s.uniform("eye");
    p.light = s.uniform("lightDirection");
    p.sun = s.uniform("sunColor");
    p.sky = s.uniform("skyColor");
    p.ground = s.uniform("groundColor");
    p.fogColor = s.uniform("fogColor");
    p.fog = s.uniform("fog");
    p.lightViewProjection = s.uniform("lightViewProjection");
    p.shadowMap = s.uniform("shadowMap");
    p.shadowTexel = s.uniform("shadowTexel");
    p.model = s.uniform("model");
    p.palette = s.uniform("palette");
    p.paint = s.uniform("paint");
    return true;
}

bool WorldRenderer::buildLit(LitPrograms& lit, bool shadows) {
    const std::string fragment = std::string(shadows ? kSunShadows : "") + kLitFragmentShader;
    return build(lit.primitives, kInstancedVertexShader, fragment) && build(lit.skinned, kSkinnedVertexShader, fragment) &&
           build(lit.statics, kStaticVertexShader, fragment);
}

bool WorldRenderer::init() {
    const bool ok = buildLit(shadowed_, true) && buildLit(unshadowed_, false) &&
                    build(depthStatic_, kStaticVertexShader, kDepthFragmentShader) &&
                    build(depth_, kInstancedVertexShader, kDepthFragmentShader) &&
                    build(depthSkinned_, kSkinnedVertexShader, kDepthFragmentShader);
    if (!ok) return false;
    meshes_.build();
    backdrop_.init();  // without it the plain sky colour stays behind the world
    shade_.init();     // without it the UI dims the window itself
    return true;
}

void WorldRenderer::setFrameUniforms(const Programs& p, const View& view, const glm::mat4& lightViewProjection) {
    const glm::mat4 viewProjection = view.projection * view.view;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(p.eye, 1, glm::value_ptr(view.eye));
    glUniform3fv(p.light, 1, glm::value_ptr(view.lightDirection));
    glUniform3fv(p.sun, 1, glm::value_ptr(kSun));
    glUniform3fv(p.sky, 1, glm::value_ptr(kSkyLight));
    glUniform3fv(p.ground, 1, glm::value_ptr(kGroundLight));
    // The haze is the horizon's colour, as the backdrop paints it.
    const Vec3 fog = toLinear(glm::mix(glm::vec3(view.sky), glm::vec3(1.0f), 0.45f));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(fog));
    glUniform2f(p.fog, view.fogStart, view.fogEnd);
    glUniformMatrix4fv(p.lightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    glUniform1i(p.shadowMap, 0);
    glUniform1f(p.shadowTexel, shadowMap_.size() > 0 ? 1.0f / static_cast<float>(shadowMap_.size()) : 0.0f);
}

// Opaque first, grouped by shape, the ground planes last of them, each
// group nearest first: software rasterisers test depth before shading, so
// what is hidden behind a nearer surface costs little, and a plane drawn
// after what stands on it shades only the ground left showing. See-through
// last, by shape, so they blend over what is behind them.
void WorldRenderer::sortItems(std::vector<DrawItem>& items, Vec3 eye) {
    auto rank = [](const DrawItem& item) {
        if (isSeeThrough(item)) return static_cast<int>(kShapeCount) + 1 + static_cast<int>(item.shape);
        return item.shape == Shape::Plane ? static_cast<int>(kShapeCount) : static_cast<int>(item.shape);
    };
    order_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        // Rank above, distance below: one float key per item, kept in order
        // of the scene within a see-through group.
        const float distance = isSeeThrough(item) ? 0.0f : std::min(glm::length(Vec3(item.model[3]) - eye), 9.0e4f);
        order_.push_back({static_cast<float>(rank(item)) * 1.0e5f + distance, static_cast<std::uint32_t>(i)});
    }
    std::stable_sort(order_.begin(), order_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    sorted_.clear();
    for (const auto& [key, index] : order_) sorted_.push_back(items[index]);
    items.swap(sorted_);
}

bool WorldRenderer::drawWorld(std::vector<DrawItem>& items, const ModelScene* models, const View& windowView,
                              const GraphicsQuality& quality, const std::optional<glm::vec4>& shade) {
    if (!unshadowed_.primitives.program.valid()) {
        glViewport(0, 0, windowView.width, windowView.height);
        glClearColor(windowView.sky.r, windowView.sky.g, windowView.sky.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return false;
    }
    sortItems(items, windowView.eye);
    cutEye_ = windowView.eye;
    cutForward_ = glm::normalize(Vec3(glm::inverse(windowView.view)[2]));
    const bool shadows = quality.shadowMapSize > 0;
    glm::mat4 lightViewProjection(1.0f);
    if (shadows) {
        const glm::mat4 camera = glm::inverse(windowView.view);
        const Vec3 focus = windowView.eye + glm::normalize(Vec3(camera[2])) * kFocusAhead;
        lightViewProjection = ShadowMap::lightViewProjection(focus, windowView.lightDirection, kShadowRadius, quality.shadowMapSize);
        shadowMap_.begin(quality.shadowMapSize);
        shadowPass(items, models, lightViewProjection);
    }

    View view = windowView;
    target_.begin(windowView.width, windowView.height, quality.samples, quality.resolutionScale, view.width, view.height);
    view.x = view.y = 0;
    glViewport(0, 0, view.width, view.height);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(view.sky.r, view.sky.g, view.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (shadows) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    }
    const LitPrograms& lit = shadows ? shadowed_ : unshadowed_;
    glDisable(GL_CULL_FACE);
    const glm::mat4 viewProjection = view.projection * view.view;
    for (bool seeThrough : {false, true}) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        if (seeThrough) {
            // The sky behind the opaque world, before what is seen through.
            if (view.horizon) {
                backdrop_.draw(view, true);
                ++drawCalls_;
            }
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        }
        auto primitives = [&] {
            lit.primitives.program.use();
            setFrameUniforms(lit.primitives, view, lightViewProjection);
            drawPrimitives(items, viewProjection, seeThrough, false);
        };
        // Opaque: the static models (walls, buildings, furniture) first,
        // nearest first, then the people and cars, then the primitives with
        // the ground planes last, each shading only what is left showing.
        if (seeThrough) primitives();
        if (models) {
            lit.statics.program.use();
            setFrameUniforms(lit.statics, view, lightViewProjection);
            if (!seeThrough) drawStatics(*models, viewProjection, seeThrough, smallestSeen(view, quality), false);
            lit.skinned.program.use();
            setFrameUniforms(lit.skinned, view, lightViewProjection);
            drawModels(*models, lit.skinned, viewProjection, seeThrough);
            if (seeThrough) {
                lit.statics.program.use();
                drawStatics(*models, viewProjection, seeThrough, smallestSeen(view, quality), false);
            }
        }
        if (!seeThrough) primitives();
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const bool shaded = shade && shade_.valid();
    if (shaded) {
        shade_.draw(*shade);
        ++drawCalls_;
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
    target_.end();
    return shaded;
}

void WorldRenderer::shadowPass(std::vector<DrawItem>& items, const ModelScene* models, const glm::mat4& lightViewProjection) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    depth_.program.use();
    glUniformMatrix4fv(depth_.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    drawPrimitives(items, lightViewProjection, false, true);
    if (models) {
        depthSkinned_.program.use();
        glUniformMatrix4fv(depthSkinned_.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        drawModels(*models, depthSkinned_, lightViewProjection, false);
        depthStatic_.program.use();
        glUniformMatrix4fv(depthStatic_.viewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        drawStatics(*models, lightViewProjection, false, {}, true);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldRenderer::drawPrimitives(std::vector<DrawItem>& items, const glm::mat4& viewProjection, bool seeThrough,
                                   bool depthOnly) {
    const Frustum frustum(viewProjection);
    meshes_.bind();
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    for (std::size_t begin = 0; begin < items.size();) {
        std::size_t end = begin;
        scratch_.clear();
        const Shape shape = items[begin].shape;
        const bool clear = isSeeThrough(items[begin]);
        while (end < items.size() && items[end].shape == shape && isSeeThrough(items[end]) == clear) {
            if (visible(frustum, items[end])) scratch_.push_back({items[end].model, items[end].color});
            ++end;
        }
        begin = end;
        // Shadows come from what stands up: a quad (a sprite) casts none,
        // and a ground plane only receives them.
        if (clear != seeThrough || scratch_.empty() || (depthOnly && (shape == Shape::Quad || shape == Shape::Plane)))
            continue;
        // Ground planes sit a hair behind whatever lies flat on them (a
        // floor, a road), so coplanar faces do not flicker.
        const bool plane = shape == Shape::Plane && !depthOnly;
        if (plane) {
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(1.0f, 2.0f);
        }
        drawGroup(shape, scratch_.data(), scratch_.size());
        if (plane) glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

void WorldRenderer::drawModels(const ModelScene& models, const Programs& p, const glm::mat4& viewProjection, bool seeThrough) {
    const Frustum frustum(viewProjection);
    glDepthMask(GL_TRUE);
    for (const ModelDraw& d : models.draws()) {
        const GpuModel::Range& range = seeThrough ? d.gpu->seeThrough() : d.gpu->opaque();
        if (range.count == 0 || !frustum.sees(d.centre, d.radius)) continue;
        const GLsizei count = static_cast<GLsizei>(std::min<std::size_t>(d.paletteCount, models::kMaxPaletteSize));
        glUniformMatrix4fv(p.model, 1, GL_FALSE, glm::value_ptr(d.world));
        glUniformMatrix4fv(p.palette, count, GL_FALSE, glm::value_ptr(models.palettes()[d.paletteOffset]));
        glUniform3fv(p.paint, 1, glm::value_ptr(d.paint));
        d.gpu->bind();
        glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
    }
}

// A copy whose bounding sphere spans fewer pixels than the quality's
// least on the drawn picture is left out: it would shade a dot or
// nothing, at the full cost of its vertices.
WorldRenderer::SmallCull WorldRenderer::smallestSeen(const View& view, const GraphicsQuality& quality) {
    SmallCull cull;
    cull.eye = view.eye;
    cull.pixelsPerRadius = view.projection[1][1] * 0.5f * static_cast<float>(view.height);
    cull.leastPixels = quality.leastPixels;
    return cull;
}

// The opaque copies go nearest first (by the nearest point of their box),
// each model's copies in that order and the models by their nearest copy,
// with what lies flat (floors, carpets, road marks) after what stands on
// it: a software rasteriser tests depth before it shades, so what a nearer
// wall hides costs little. See-through copies keep the scene's order.
void WorldRenderer::drawStatics(const ModelScene& models, const glm::mat4& viewProjection, bool seeThrough, const SmallCull& cull,
                                bool depthOnly) {
    // Floors and carpets only receive shadows, like the ground planes.
    constexpr float kFlat = 0.2f;
    const Frustum frustum(viewProjection);
    const bool nearestFirst = !seeThrough && !depthOnly;
    glDepthMask(seeThrough ? GL_FALSE : GL_TRUE);
    runs_.clear();
    copies_.clear();
    for (const StaticBatch& batch : models.statics()) {
        const bool flat = batch.entry->model.size().y < kFlat;
        if (depthOnly && flat) continue;
        const StaticMesh& mesh = batch.entry->still;
        const StaticMesh::Range& range = seeThrough ? mesh.seeThrough() : mesh.opaque();
        if (range.count == 0 || !mesh.uploaded()) continue;
        StaticRun run{0.0f, &batch, copies_.size(), 0};
        float nearest = 1.0e9f;
        for (const StaticInstance& s : batch.instances) {
            const Vec3 centre = (s.bounds.lo + s.bounds.hi) * 0.5f;
            const float radius = glm::length(s.bounds.hi - s.bounds.lo) * 0.5f;
            if (!frustum.sees(centre, radius)) continue;
            if (radius * cull.pixelsPerRadius < cull.leastPixels * glm::length(centre - cull.eye)) continue;
            if (s.cutAway && roofCutAway(s.bounds, cutEye_, cutForward_)) continue;
            const float distance = nearestFirst ? glm::length(glm::clamp(cutEye_, s.bounds.lo, s.bounds.hi) - cutEye_) : 0.0f;
            nearest = std::min(nearest, distance);
            copies_.push_back({distance, {s.world, s.paint}});
        }
        run.end = copies_.size();
        if (run.end == run.begin) continue;
        run.key = (flat ? 1.0e6f : 0.0f) + nearest;
        runs_.push_back(run);
    }
    if (nearestFirst) {
        auto byDistance = [](const auto& a, const auto& b) { return a.first < b.first; };
        for (const StaticRun& run : runs_)
            std::sort(copies_.begin() + static_cast<std::ptrdiff_t>(run.begin), copies_.begin() + static_cast<std::ptrdiff_t>(run.end),
                      byDistance);
        std::stable_sort(runs_.begin(), runs_.end(), [](const StaticRun& a, const StaticRun& b) { return a.key < b.key; });
    }
    // The opaque faces are one-sided: a mirrored copy turns them inside
    // out, so the copies are drawn in two draws when some are mirrored.
    if (!seeThrough) glEnable(GL_CULL_FACE);
    for (const StaticRun& run : runs_) {
        const StaticMesh& mesh = run.batch->entry->still;
        const auto begin = copies_.begin() + static_cast<std::ptrdiff_t>(run.begin), end = copies_.begin() + static_cast<std::ptrdiff_t>(run.end);
        const auto mirrored = seeThrough ? end : std::stable_partition(begin, end, [&](const auto& c) {
            return cullsBack(viewProjection, c.second.model);
        });
        for (auto [from, to, back] : {std::tuple{begin, mirrored, true}, std::tuple{mirrored, end, false}}) {
            if (from == to) continue;
            glCullFace(back ? GL_BACK : GL_FRONT);
            scratch_.clear();
            for (auto c = from; c != to; ++c) scratch_.push_back(c->second);
            mesh.draw(seeThrough ? mesh.seeThrough() : mesh.opaque(), scratch_.data(), scratch_.size());
            ++drawCalls_;
        }
    }
    glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::draw(std::vector<DrawItem>& items, const View& view) {
    glViewport(view.x, view.y, view.width, view.height);
    glScissor(view.x, view.y, view.width, view.height);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(view.sky.r, view.sky.g, view.sky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!unshadowed_.primitives.program.valid()) return glDisable(GL_SCISSOR_TEST);
    if (view.horizon) {
        backdrop_.draw(view);
        ++drawCalls_;
    }
    sortItems(items, view.eye);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    const glm::mat4 viewProjection = view.projection * view.view;
    const Programs& lit = unshadowed_.primitives;
    lit.program.use();
    setFrameUniforms(lit, view, glm::mat4(1.0f));
    drawPrimitives(items, viewProjection, false, false);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    drawPrimitives(items, viewProjection, true, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void WorldRenderer::drawGroup(Shape shape, const InstanceData* data, std::size_t count) {
    const PrimitiveMeshes::Range& r = meshes_.range(shape);
    glBindBuffer(GL_ARRAY_BUFFER, meshes_.instanceBuffer());
    streamUpload(GL_ARRAY_BUFFER, data, count * sizeof(InstanceData));
    glDrawElementsInstanced(GL_TRIANGLES, r.count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(r.firstIndex),
                            static_cast<GLsizei>(count));
    ++drawCalls_;
}

}  // namespace bc::desktop
