// The follow camera never ends inside a wall or a person: the bot plays
// stages 0 to 14, and after every frame the walking view draws, nothing
// drawn solid (a wall, furniture, a building, a person) may reach into the
// room the camera's near plane needs, the corners of that plane included;
// else the window shows the inside of a wall or a face cut open.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "bot/AutoplayCommand.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "director/GameManager.h"
#include "launch/GameSetup.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/ColliderShape.h"

namespace {

constexpr float kFrameAspect = 1280.0f / 720.0f;

// How far the near plane reaches from the eye: to its corners.
float nearReach(const bc::Camera& camera) {
    const float up = std::tan(glm::radians(camera.fieldOfView() * 0.5f));
    return camera.nearClip() * std::sqrt(1 + up * up * (1 + kFrameAspect * kFrameAspect));
}

// The drawn primitive as the solid the window shows; planes (floors,
// ground) are only ever seen from above and hold no room.
bool drawnSolid(const bc::MeshRenderer& r, bc::ColliderShape& out) {
    const bc::Transform& t = r.transform();
    const bc::Vec3 half = glm::abs(t.lossyScale()) * 0.5f;
    switch (r.shape()) {
        case bc::MeshRenderer::Shape::Plane: return false;
        case bc::MeshRenderer::Shape::Sphere:
            out = bc::ColliderShape::round(t.position(), t.position(), std::max({half.x, half.y, half.z}));
            return true;
        case bc::MeshRenderer::Shape::Capsule: {
            const float radius = std::max(half.x, half.z);
            const float core = std::max(0.0f, half.y * 2 - radius);
            out = bc::ColliderShape::round(t.position() - t.up() * core, t.position() + t.up() * core, radius);
            return true;
        }
        case bc::MeshRenderer::Shape::Cylinder:
            out = bc::ColliderShape::box(t.position(), t.rotation(), {half.x, half.y * 2, half.z});
            return true;
        default: out = bc::ColliderShape::box(t.position(), t.rotation(), half); return true;
    }
}

struct StageTally {
    int frames = 0;   // walking-view frames
    int inside = 0;   // of them with something in the near plane's room
    std::string first;  // the first such thing, and where the camera was
};

class ClearanceWatch final : public bc::WatchedHands {
public:
    explicit ClearanceWatch(bc::Engine& engine) : WatchedHands(engine), engine_(engine) {}
    std::map<int, StageTally> stages;

private:
    void afterFrame() override {
        const bc::Camera* camera = bc::Camera::activeCamera(engine_);
        const auto* orbit = camera ? camera->gameObject().getComponent<bc::OrbitCamera>() : nullptr;
        const auto* d = engine_.findObjectOfType<GameManager>();
        if (!orbit || !orbit->isActiveAndEnabled() || !orbit->target() || !d) return;
        StageTally& t = stages[d->Level];
        ++t.frames;
        const bc::Vec3 eye = camera->transform().position();
        const auto room = bc::ColliderShape::round(eye, eye, nearReach(*camera));
        for (const bc::MeshRenderer* r : engine_.findObjectsOfType<bc::MeshRenderer>()) {
            if (!r->visible() || r->color().a < 0.999f) continue;
            bc::ColliderShape solid;
            if (!drawnSolid(*r, solid) || !bc::shapesOverlap(room, solid)) continue;
            if (t.inside++ == 0) {
                std::ostringstream at;
                at << "\"" << r->gameObject().name() << "\" with the camera at (" << eye.x << ", " << eye.y << ", "
                   << eye.z << ")";
                t.first = at.str();
            }
            break;
        }
    }
    bc::Engine& engine_;
};

TEST(FollowCameraClearance, NothingDrawnReachesIntoTheNearPlaneInTheBotsRun) {
    bc::Engine engine;
    bc::setUpGame(engine);
    ClearanceWatch watch(engine);
    std::ostringstream out;
    bc::AutoplaySession session(engine, out, watch);
    bc::AutoplayOptions options;
    options.stages = true;
    options.first = 0;
    options.last = 14;
    ASSERT_EQ(bc::playAutoplay(session, options, out), 0) << out.str();
    int walked = 0;
    for (const auto& [stage, t] : watch.stages) {
        std::cout << "stage " << stage << ": " << t.inside << " of " << t.frames << " walking-view frames cut"
                  << (t.inside ? " first by " + t.first : "") << '\n';
        walked += t.frames;
        EXPECT_EQ(t.inside, 0) << "stage " << stage << ": the follow camera ends inside " << t.first << " in "
                               << t.inside << " of " << t.frames << " frames";
    }
    EXPECT_GT(walked, 0) << "the walking view drew no frame";
}

}  // namespace
