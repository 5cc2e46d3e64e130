/*
 * Decides whether a head point can be seen, through a chain of checks that stops at the first
 * failure and leaves its reason in the result. look projects the head through the active camera,
 * tests its place in the frame and against the panel, and only then has blocker cast a ray through
 * the scene. blocker builds each solid with drawnSolid from the object's current transform, so
 * things count where they stand at that call.
 */
#include "SpeakerSight.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/physics/ColliderShape.h"

namespace bc::views {

namespace {

// The climb starts at the object itself, so the root counts as its own along with everything below
// it.
bool isAmongOwn(const GameObject& o, const GameObject& root) {
    for (const GameObject* at = &o; at; at = at->parent())
        if (at == &root) return true;
    return false;
}

}  // namespace

// Boxes and cylinders by their box, capsules and spheres as the round
// shapes they are. Planes are ground and floors, only ever seen from above:
// they hide nothing standing on them.
bool drawnSolid(const MeshRenderer& r, ColliderShape& out) {
    const Transform& t = r.transform();
    const Vec3 s = glm::abs(t.lossyScale());
    switch (r.shape()) {
        case MeshRenderer::Shape::Box:
            out = ColliderShape::box(t.position(), t.rotation(), s * 0.5f);
            return true;
        case MeshRenderer::Shape::Cylinder:
            // The y scale is already half the height, while x and z are full widths: scale (0.2,
            // 1, 0.2) gives half extents (0.1, 1, 0.1).
            out = ColliderShape::box(t.position(), t.rotation(), {s.x * 0.5f, s.y, s.z * 0.5f});
            return true;
        case MeshRenderer::Shape::Sphere:
            out = ColliderShape::round(t.position(), t.position(), std::max({s.x, s.y, s.z}) * 0.5f);
            return true;
        case MeshRenderer::Shape::Capsule: {
            const float radius = std::max(s.x, s.z) * 0.5f;
            // The core runs from the middle to the centre of each round end. Scale (0.6, 0.9, 0.6)
            // gives radius 0.3 and core 0.6, so the ends lie 0.9 from the middle; a squat capsule
            // clamps to a sphere.
            const float core = std::max(0.0f, s.y - radius);
            out = ColliderShape::round(t.position() - t.up() * core, t.position() + t.up() * core, radius);
            return true;
        }
        case MeshRenderer::Shape::Plane: break;
    }
    return false;
}

Vec3 headOf(const MeshRenderer& body) {
    const Transform& t = body.transform();
    return t.position() + t.up() * (std::abs(t.lossyScale().y) * 0.7f);
}

const MeshRenderer* SpeakerSight::blocker(const Vec3& eye, const Vec3& head, const GameObject& own) {
    shapes_.refresh();
    const Vec3 way = head - eye;
    const float length = glm::length(way);
    // An eye on the head has no direction to normalise, and nothing fits in between.
    if (length < 1e-4f) return nullptr;
    const Vec3 direction = way / length;
    const MeshRenderer* nearest = nullptr;
    // Starting at the head's distance leaves out things behind it; each hit then shortens the
    // reach, so the last one kept is the nearest.
    float best = length;
    for (const MeshRenderer* r : shapes_.list()) {
        if (r->gameObject().isDestroyed() || !r->visible() || r->color().a < 0.999f) continue;
        // The head point lies inside the speaker's own body capsule, which would otherwise block
        // nearly every view.
        if (isAmongOwn(r->gameObject(), own)) continue;
        ColliderShape solid;
        if (!drawnSolid(*r, solid)) continue;
        float at = 0;
        Vec3 normal;
        if (rayHitsShape(solid, eye, direction, best, &at, &normal) && at < best) {
            best = at;
            nearest = r;
        }
    }
    return nearest;
}

Sight SpeakerSight::look(const Vec3& head, const GameObject& own, std::optional<ScreenRect> panel) {
    Sight s;
    const Camera* camera = Camera::activeCamera(engine_);
    if (!camera) {
        s.why = "no camera draws the frame";
        return s;
    }
    s.camera = camera->gameObject().name();
    const glm::vec4 clip = camera->projectionMatrix(kFrameAspect) * camera->viewMatrix() * glm::vec4(head, 1.0f);
    // This must come before the division by w: a point behind the eye has negative w and would be
    // mirrored into the frame.
    if (clip.w <= camera->nearClip()) {
        s.why = "the head is behind the camera";
        return s;
    }
    s.onScreen = {clip.x / clip.w, clip.y / clip.w};
    if (std::abs(s.onScreen.x) > kMiddleShare || std::abs(s.onScreen.y) > kMiddleShare) {
        char where[96];
        std::snprintf(where, sizeof where, "the head is outside the middle of the frame (at %.0f %%, %.0f %% from the top left)",
                      (s.onScreen.x + 1) * 50, (1 - s.onScreen.y) * 50);
        s.why = where;
        return s;
    }
    // Maps -1..1 with y up to reference pixels with y down, the panel's space: (0, -0.5) becomes
    // three quarters of the way down.
    const Vec2 pixel{(s.onScreen.x + 1) * 0.5f * ScreenRect::kReferenceWidth,
                     (1 - s.onScreen.y) * 0.5f * ScreenRect::kReferenceHeight};
    if (panel && panel->contains(pixel)) {
        s.why = "the head is under the dialogue panel";
        return s;
    }
    if (const MeshRenderer* wall = blocker(camera->transform().position(), head, own)) {
        s.why = "\"" + wall->gameObject().name() + "\" stands between the camera and the head";
        return s;
    }
    s.seen = true;
    return s;
}

}  // namespace bc::views
