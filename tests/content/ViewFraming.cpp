#include "ViewFraming.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "SpeakerSight.h"
#include "models/ModelLoader.h"
#include "models/PropCast.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/ColliderShape.h"

namespace bc::views {

namespace {

// The picture is sampled by rays through a grid of this many columns and rows.
constexpr int kColumns = 32;
constexpr int kRows = 18;
// Things further than this from the eye are not looked at for nearness.
constexpr float kProbe = 4.0f;
// A head this far outside the frame (in normalised coordinates) still
// shows at its edge.
constexpr float kFrameMargin = 1.2f;

bool drawnOpaque(const MeshRenderer& r) {
    return !r.gameObject().isDestroyed() && r.visible() && r.color().a >= 0.999f;
}

// How tall the window draws a roof model: its own height, standing on the
// roof's plane (a flat shape keeps the model's size on its flat axis).
float modelHeight(std::string_view model) {
    static std::map<std::string, float, std::less<>> heights;
    if (const auto it = heights.find(model); it != heights.end()) return it->second;
    std::string error;
    const auto m = models::loadModel(std::string(BC_MODELS_DIR) + "/" + std::string(model) + ".glb", error);
    if (!m) std::fprintf(stderr, "ViewFraming: %s\n", error.c_str());
    return heights.emplace(std::string(model), m ? m->size().y : 0.0f).first->second;
}

// A roof plane as the window draws it for this eye: the box of its model
// over the plane's footprint, unless the window leaves the roof out (the eye
// under it, or looking down through it into the rooms).
bool drawnRoof(const MeshRenderer& r, const Camera& camera, ColliderShape& out) {
    if (r.shape() != MeshRenderer::Shape::Plane) return false;
    const models::PropRole* role = models::propRoleFor(r.gameObject().name());
    if (!role || !role->cutAway) return false;
    const Transform& t = r.transform();
    const Vec3 half = glm::abs(t.lossyScale()) * 5.0f;
    const Vec3 lo = t.position() - Vec3(half.x, 0, half.z);
    const Vec3 hi = t.position() + Vec3(half.x, modelHeight(role->model), half.z);
    if (models::roofLeftOut(lo, hi, camera.transform().position(), camera.transform().forward())) return false;
    out = ColliderShape::box((lo + hi) * 0.5f, Quat(1, 0, 0, 0), (hi - lo) * 0.5f);
    return true;
}

}  // namespace

Framing ViewFraming::measure(const SpeakerPose* speaker) {
    Framing f;
    shapes_.refresh();
    const Camera* camera = Camera::activeCamera(engine_);
    if (!camera) return f;
    f.camera = camera->gameObject().name();
    f.cutView = !camera->gameObject().getComponent<OrbitCamera>();
    measureNearThings(f);
    measureHeads(f);
    if (speaker) measureSpeaker(f, *speaker);
    return f;
}

// Rays through the picture against the drawn solids near the eye: the
// nearest hit, and the share of rays stopped within kNearThing.
void ViewFraming::measureNearThings(Framing& f) const {
    const Camera& camera = *Camera::activeCamera(engine_);
    const Vec3 eye = camera.transform().position();
    const Bounds reach{eye - Vec3(kProbe), eye + Vec3(kProbe)};
    struct Near {
        ColliderShape solid;
        const MeshRenderer* renderer;
    };
    std::vector<Near> near;
    for (const MeshRenderer* r : shapes_.list()) {
        if (!drawnOpaque(*r)) continue;
        Near n{{}, r};
        if ((drawnSolid(*r, n.solid) || drawnRoof(*r, camera, n.solid)) && n.solid.bounds().intersects(reach)) near.push_back(n);
    }
    int stopped = 0;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Vec2 pixel{(column + 0.5f) * ScreenRect::kReferenceWidth / kColumns,
                             (row + 0.5f) * ScreenRect::kReferenceHeight / kRows};
            const Ray ray = camera.screenPointToRay(pixel);
            float best = kProbe;
            const MeshRenderer* hit = nullptr;
            for (const Near& n : near) {
                float at = 0;
                Vec3 normal;
                if (rayHitsShape(n.solid, ray.origin, ray.direction, best, &at, &normal) && at < best) {
                    best = at;
                    hit = n.renderer;
                }
            }
            if (!hit) continue;
            if (best < kNearThing) ++stopped;
            if (best < f.nearestThing) {
                f.nearestThing = best;
                f.thing = hit->gameObject().name();
            }
        }
    f.nearShare = static_cast<float>(stopped) / (kColumns * kRows);
}

// Everyone drawn is a capsule: the nearest head in front of the eye that
// shows in the frame or at its edge.
void ViewFraming::measureHeads(Framing& f) const {
    const Camera& camera = *Camera::activeCamera(engine_);
    const Vec3 eye = camera.transform().position();
    const glm::mat4 toClip = camera.projectionMatrix(kFrameAspect) * camera.viewMatrix();
    for (const MeshRenderer* r : shapes_.list()) {
        if (r->shape() != MeshRenderer::Shape::Capsule || !drawnOpaque(*r)) continue;
        const Vec3 head = headOf(*r);
        const glm::vec4 clip = toClip * glm::vec4(head, 1.0f);
        if (clip.w <= 0) continue;
        if (std::abs(clip.x / clip.w) > kFrameMargin || std::abs(clip.y / clip.w) > kFrameMargin) continue;
        const float distance = glm::length(head - eye);
        if (distance < f.nearestHead) {
            f.nearestHead = distance;
            const GameObject* parent = r->gameObject().parent();
            f.head = parent && r->gameObject().name().find(parent->name()) == std::string::npos
                         ? parent->name() + "/" + r->gameObject().name()
                         : r->gameObject().name();
        }
    }
}

void ViewFraming::measureSpeaker(Framing& f, const SpeakerPose& speaker) const {
    const Camera& camera = *Camera::activeCamera(engine_);
    const Vec3 eye = camera.transform().position();
    const float depth = glm::dot(speaker.head - eye, camera.transform().forward());
    if (depth > 0) f.headShare = kHeadHeight / (2 * depth * std::tan(glm::radians(camera.fieldOfView()) * 0.5f));
    const Vec3 toEye{eye.x - speaker.head.x, 0, eye.z - speaker.head.z};
    const Vec3 forward{speaker.forward.x, 0, speaker.forward.z};
    if (glm::length(toEye) < 1e-3f || glm::length(forward) < 1e-3f) return;
    const float cosine = std::clamp(glm::dot(glm::normalize(toEye), glm::normalize(forward)), -1.0f, 1.0f);
    f.facing = glm::degrees(std::acos(cosine));
}

std::string framingFault(const Framing& f, bool withSpeaker) {
    char why[160] = "";
    if ((f.cutView || f.opening) && f.nearShare > kNearShareMost)
        std::snprintf(why, sizeof why, "things within %.1f m of the eye cover %.0f %% of the picture (\"%s\" at %.2f m)", kNearThing,
                      f.nearShare * 100, f.thing.c_str(), f.nearestThing);
    else if (withSpeaker && f.nearestHead < kNearestHeadLeast)
        std::snprintf(why, sizeof why, "the eye is %.2f m from the head of \"%s\"", f.nearestHead, f.head.c_str());
    else if (withSpeaker && (f.headShare < kHeadShareLeast || f.headShare > kHeadShareMost))
        std::snprintf(why, sizeof why, "the speaker's head is %.1f %% of the frame's height", f.headShare * 100);
    else if (withSpeaker && f.cutView && f.facing > kFacingMost)
        std::snprintf(why, sizeof why, "the speaker is seen from behind (turned %.0f degrees from the camera)", f.facing);
    return why;
}

}  // namespace bc::views
