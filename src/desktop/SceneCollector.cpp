#include "desktop/SceneCollector.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/ModelScene.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"
#include "platform/SpriteRenderer.h"

namespace bc::desktop {
namespace {

// Colours may be written above 1 by the scene (255 meaning full); the
// screen takes 0..1.
glm::vec4 toVec4(Color c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

// How much of someone standing between the walking camera and the
// character still shows: enough to see who it is, not enough to hide.
constexpr float kLookedThroughAlpha = 0.3f;

const GameObject& rootOf(const GameObject& o) {
    const GameObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

// What the walking camera looks through to its character this frame.
const std::vector<const GameObject*>* lookedThrough(const Engine& engine) {
    const Camera* camera = Camera::activeCamera(engine);
    const OrbitCamera* orbit = camera ? camera->gameObject().getComponent<OrbitCamera>() : nullptr;
    return orbit && orbit->isActiveAndEnabled() && !orbit->lookedThrough().empty() ? &orbit->lookedThrough() : nullptr;
}

}  // namespace

// Composed through the parents as full matrices: a rotated wheel under a
// stretched car body keeps the shape the scene editor shows.
glm::mat4 worldMatrix(const Transform& transform) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), transform.localPosition());
    m *= glm::mat4_cast(transform.localRotation());
    m = glm::scale(m, transform.localScale());
    const GameObject* parent = transform.gameObject().parent();
    return parent ? worldMatrix(parent->transform()) * m : m;
}

void collectWorld(const Engine& engine, std::vector<DrawItem>& out, const ModelScene* models,
                  const std::vector<const GameObject*>* leftOut) {
    out.clear();
    auto matrix = [models](const Transform& t) { return models ? models->worldMatrix(t) : worldMatrix(t); };
    const std::vector<const GameObject*>* through = lookedThrough(engine);
    // The meshes and sprites in scene order: the two per-type lists merged.
    const std::vector<Component*>& meshes = engine.componentsOfType(MeshRenderer::staticType());
    const std::vector<Component*>& sprites = engine.componentsOfType(SpriteRenderer::staticType());
    std::size_t m = 0, s = 0;
    while (m < meshes.size() || s < sprites.size()) {
        const bool takeMesh = s == sprites.size() || (m < meshes.size() && Engine::inSceneOrder(meshes[m], sprites[s]));
        Component* c = takeMesh ? meshes[m++] : sprites[s++];
        const GameObject& object = c->gameObject();
        if (c->isDestroyed() || !object.activeInHierarchy()) continue;
        if (models && models->replaces(object)) continue;
        if (leftOut && std::find(leftOut->begin(), leftOut->end(), &object) != leftOut->end()) continue;
        if (takeMesh) {
            const auto* mesh = static_cast<const MeshRenderer*>(c);
            glm::vec4 color = toVec4(mesh->color());
            const bool faded = through && std::find(through->begin(), through->end(), &rootOf(object)) != through->end();
            if (faded) color.a = std::min(color.a, kLookedThroughAlpha);
            if (mesh->visible()) out.push_back({drawnShape(mesh->shape()), matrix(object.transform()), color});
        } else {
            const auto* sprite = static_cast<const SpriteRenderer*>(c);
            if (sprite->visible()) out.push_back({Shape::Quad, matrix(object.transform()), toVec4(sprite->color())});
        }
    }
}

Shape drawnShape(MeshRenderer::Shape shape) {
    switch (shape) {
        case MeshRenderer::Shape::Plane: return Shape::Plane;
        case MeshRenderer::Shape::Box: return Shape::Box;
        case MeshRenderer::Shape::Capsule: return Shape::Capsule;
        case MeshRenderer::Shape::Sphere: return Shape::Sphere;
        case MeshRenderer::Shape::Cylinder: return Shape::Cylinder;
    }
    return Shape::Box;
}

}  // namespace bc::desktop
