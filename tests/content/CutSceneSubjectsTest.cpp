// Every cut-scene and shot camera of the stage tables frames its subject:
// the bot plays stages 0 to 14, and on every lit frame drawn from such a
// camera, the point the table aims it at (for the orbit round the car, the
// car) must lie in the middle 60 % of the frame with something drawn there
// (not empty air), no drawn opaque thing may stand between the camera and
// it (a wall of the next room, say), and the people standing within 3 m of
// it must have their heads inside the frame. On failure the test names the
// stage, the camera and what went wrong.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>
#include <string>

#include "LineViewWatch.h"
#include "SpeakerSight.h"
#include "bot/AutoplayCommand.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "characters/RotationCamera.h"
#include "content/StageTables.h"
#include "director/GameManager.h"
#include "launch/GameSetup.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/physics/ColliderShape.h"

namespace {

using bc::Vec3;
using bc::content::GoalSpec;
using bc::content::PropSpec;
using bc::content::StageTable;

constexpr float kSomethingThere = 1.5f;  // how near P something drawn must be
constexpr float kPartOfIt = 0.5f;        // what comes this near P is the subject, not in its way
constexpr float kInTheScene = 3.0f;      // people this near P are in the shot
constexpr float kOverTheShoulder = 1.5f; // unless this near the camera

void eachProp(const PropSpec& p, const std::function<void(const PropSpec&)>& fn);
void eachProp(const GoalSpec& g, const std::function<void(const PropSpec&)>& fn) {
    for (const PropSpec& r : g.riders) eachProp(r, fn);
    if (g.wakeUp)
        for (const PropSpec& p : g.wakeUp->props) eachProp(p, fn);
}
void eachProp(const PropSpec& p, const std::function<void(const PropSpec&)>& fn) {
    fn(p);
    for (const PropSpec& c : p.children) eachProp(c, fn);
    if (p.timeline)
        for (const PropSpec& c : p.timeline->props) eachProp(c, fn);
    if (p.goal) eachProp(*p.goal, fn);
}

// The aimed cameras of a stage's table, by name: where each looks.
std::map<std::string, Vec3> aimedCameras(const StageTable& t) {
    std::map<std::string, Vec3> out;
    auto note = [&](const PropSpec& p) {
        if (p.camera && p.lookAt) out[p.name] = *p.lookAt;
    };
    for (const PropSpec& p : t.rootChildren) eachProp(p, note);
    eachProp(t.openingSet, note);
    for (const PropSpec& p : t.opening.props) eachProp(p, note);
    if (t.later)
        for (const PropSpec& p : t.later->props) eachProp(p, note);
    for (const GoalSpec& g : t.goals) eachProp(g, note);
    for (const auto& h : t.hosted)
        for (const PropSpec& p : h.timeline.props) eachProp(p, note);
    return out;
}

// The drawn primitive as a solid (planes as thin slabs).
bc::ColliderShape drawnSolid(const bc::MeshRenderer& r) {
    const bc::Transform& t = r.transform();
    const Vec3 half = glm::abs(t.lossyScale()) * 0.5f;
    switch (r.shape()) {
        case bc::MeshRenderer::Shape::Plane:
            return bc::ColliderShape::box(t.position(), t.rotation(), {half.x * 10, 0.001f, half.z * 10});
        case bc::MeshRenderer::Shape::Sphere:
            return bc::ColliderShape::round(t.position(), t.position(), std::max({half.x, half.y, half.z}));
        case bc::MeshRenderer::Shape::Capsule: {
            const float radius = std::max(half.x, half.z);
            const float core = std::max(0.0f, half.y * 2 - radius);
            return bc::ColliderShape::round(t.position() - t.up() * core, t.position() + t.up() * core, radius);
        }
        case bc::MeshRenderer::Shape::Cylinder:
            return bc::ColliderShape::box(t.position(), t.rotation(), {half.x, half.y * 2, half.z});
        default: return bc::ColliderShape::box(t.position(), t.rotation(), half);
    }
}

bool comesNear(const bc::ColliderShape& solid, const Vec3& p, float reach) {
    return bc::shapesOverlap(bc::ColliderShape::round(p, p, reach), solid);
}

Vec3 onScreen(const bc::Camera& camera, const Vec3& p, bool& inFront) {
    const glm::vec4 clip = camera.projectionMatrix(bc::views::kFrameAspect) * camera.viewMatrix() * glm::vec4(p, 1.0f);
    inFront = clip.w > camera.nearClip();
    return inFront ? Vec3(clip.x / clip.w, clip.y / clip.w, 0) : Vec3(0);
}

struct ShotTally {
    int frames = 0;
    int failing = 0;
    std::string why;  // the first failing frame's fault
};

class SubjectWatch final : public bc::WatchedHands {
public:
    explicit SubjectWatch(bc::Engine& engine) : WatchedHands(engine), engine_(engine) {
        for (int s = 0; s < 15; ++s) aimed_[s] = aimedCameras(bc::content::stageTable(s));
    }
    std::map<std::pair<int, std::string>, ShotTally> shots;

private:
    void afterFrame() override {
        const bc::Camera* camera = bc::Camera::activeCamera(engine_);
        const auto* d = engine_.findObjectOfType<GameManager>();
        if (!camera || !d || engine_.scenes().currentScene() != "MainScene" || bc::views::screenIsDark(engine_)) return;
        const auto found = aimed_[d->Level].find(camera->gameObject().name());
        if (found == aimed_[d->Level].end()) return;
        Vec3 subject = found->second;
        if (const auto* orbit = camera->gameObject().getComponent<RotationCamera>(); orbit && orbit->playerCar)
            subject = orbit->playerCar->position() + Vec3(0, 0.8f, 0);
        ShotTally& t = shots[{d->Level, found->first}];
        ++t.frames;
        const std::string why = fault(*camera, subject);
        if (!why.empty() && t.failing++ == 0) {
            std::ostringstream at;
            at << why << " (the subject at " << subject.x << ", " << subject.y << ", " << subject.z << ")";
            t.why = at.str();
        }
    }

    std::string fault(const bc::Camera& camera, const Vec3& subject) {
        bool inFront = false;
        const Vec3 at = onScreen(camera, subject, inFront);
        if (!inFront) return "its subject is behind it";
        if (std::abs(at.x) > bc::views::kMiddleShare || std::abs(at.y) > bc::views::kMiddleShare)
            return "its subject is off the middle of the frame";
        const Vec3 eye = camera.transform().position();
        const float length = glm::length(subject - eye);
        bool somethingThere = false;
        for (const bc::MeshRenderer* r : engine_.findObjectsOfType<bc::MeshRenderer>()) {
            if (!r->visible()) continue;
            const bc::ColliderShape solid = drawnSolid(*r);
            somethingThere = somethingThere || comesNear(solid, subject, kSomethingThere);
            if (r->color().a < 0.999f || r->shape() == bc::MeshRenderer::Shape::Plane) continue;
            float hit = 0;
            Vec3 normal;
            if (r->shape() != bc::MeshRenderer::Shape::Capsule) {
                if (!comesNear(solid, subject, kPartOfIt) && length > 1e-3f &&
                    bc::rayHitsShape(solid, eye, (subject - eye) / length, length, &hit, &normal))
                    return where(*r, eye) + " stands between it and its subject";
                continue;
            }
            // People are the scene, not in its way; the one whose shoulder
            // a view looks over is in it only in part.
            const Vec3 feet = r->transform().position();
            if (glm::length(Vec3(feet.x - subject.x, 0, feet.z - subject.z)) > kInTheScene) continue;
            if (glm::length(bc::views::headOf(*r) - eye) < kOverTheShoulder) continue;
            const Vec3 head = onScreen(camera, bc::views::headOf(*r), inFront);
            if (!inFront || std::abs(head.x) > 1 || std::abs(head.y) > 1)
                return "the head of " + where(*r, eye) + ", in the scene, is out of the frame";
        }
        return somethingThere ? "" : "nothing is drawn where it looks";
    }

    static std::string where(const bc::MeshRenderer& r, const Vec3& eye) {
        const Vec3 at = r.transform().position();
        std::ostringstream out;
        out << "\"" << r.gameObject().name() << "\" (at " << at.x << ", " << at.y << ", " << at.z << "; the camera at "
            << eye.x << ", " << eye.y << ", " << eye.z << ")";
        return out.str();
    }

    bc::Engine& engine_;
    std::map<int, std::map<std::string, Vec3>> aimed_;
};

// Shots no camera placement can mend, and why; one that passes again must
// leave the list.
struct LeftShot {
    int stage;
    const char* camera;
    const char* reason;
};
// (None today: the orbit round the parked car in stage 6 frames it since the
// car stops short of D's solid front wall.)
const std::vector<LeftShot> kLeft{};

TEST(CutSceneSubjects, EveryShotOfTheStagesFramesItsSubject) {
    bc::Engine engine;
    bc::setUpGame(engine);
    SubjectWatch watch(engine);
    std::ostringstream out;
    bc::AutoplaySession session(engine, out, watch);
    bc::AutoplayOptions options;
    options.stages = true;
    options.first = 0;
    options.last = 14;
    ASSERT_EQ(bc::playAutoplay(session, options, out), 0) << out.str();
    for (const auto& [shot, t] : watch.shots) {
        std::cout << "stage " << shot.first << ", \"" << shot.second << "\": " << t.failing << " of " << t.frames
                  << " frames failing" << (t.failing ? ": " + t.why : "") << '\n';
        const LeftShot* left = nullptr;
        for (const LeftShot& l : kLeft)
            if (l.stage == shot.first && shot.second == l.camera) left = &l;
        if (left) {
            std::cout << "left: " << left->reason << '\n';
            EXPECT_GT(t.failing, 0) << "stage " << shot.first << ", camera \"" << shot.second
                                    << "\" frames its subject now: take it off the list of shots left";
            continue;
        }
        EXPECT_EQ(t.failing, 0) << "stage " << shot.first << ", camera \"" << shot.second << "\": " << t.why << " ("
                                << t.failing << " of " << t.frames << " frames)";
    }
    EXPECT_FALSE(watch.shots.empty()) << "the bot's run showed no shot";
}

}  // namespace
