// The walking view while the bot plays the stages: nothing the window draws
// solid (a wall, a car, a person) stands between the orbit camera and its
// character for more than half a second; and the same stages walked with
// keys, as a person presses them, with the view's turn per second measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bot/AutoplayCommand.h"
#include "bot/AutoplayGoals.h"
#include "bot/AutoplayHands.h"
#include "bot/AutoplayOptions.h"
#include "bot/AutoplaySession.h"
#include "bot/AutoplayStage.h"
#include "director/DirectorView.h"
#include "launch/GameSetup.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "models/PropCast.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace bc {
namespace {

const GameObject& rootOf(const GameObject& o) {
    const GameObject* r = &o;
    while (r->parent()) r = r->parent();
    return *r;
}

// The walking camera when it is the one the window draws from, else null.
OrbitCamera* walkingCamera(Engine& engine) {
    Camera* camera = Camera::activeCamera(engine);
    OrbitCamera* orbit = camera ? camera->gameObject().getComponent<OrbitCamera>() : nullptr;
    return orbit && orbit->isActiveAndEnabled() && orbit->target() && !orbit->target()->gameObject().isDestroyed()
               ? orbit
               : nullptr;
}

// The drawn shape of a mesh renderer as a solid, in world space.
ColliderShape drawnShape(const MeshRenderer& r) {
    const Transform& t = r.transform();
    const Vec3 half = glm::abs(t.lossyScale()) * 0.5f;
    switch (r.shape()) {
        case MeshRenderer::Shape::Sphere:
            return ColliderShape::round(t.position(), t.position(), std::max({half.x, half.y, half.z}));
        case MeshRenderer::Shape::Capsule: {
            // Unit capsule: 2 high, radius 0.5, along its up axis.
            const float radius = std::max(half.x, half.z);
            const float reach = std::max(0.0f, half.y * 2 - radius);
            const Vec3 up = t.rotation() * Vec3(0, 1, 0);
            return ColliderShape::round(t.position() - up * reach, t.position() + up * reach, radius);
        }
        case MeshRenderer::Shape::Plane:
            return ColliderShape::box(t.position(), t.rotation(), Vec3(half.x * 10, 0.001f, half.z * 10));
        default:
            return ColliderShape::box(t.position(), t.rotation(), half);
    }
}

// A roof the window leaves out for this camera (over it, or looked down through).
bool roofLeftOut(const MeshRenderer& r, Vec3 eye, Vec3 forward) {
    const models::PropRole* role = models::propRoleFor(r.gameObject().name());
    if (!role || !role->cutAway) return false;
    const Transform& t = r.transform();
    const Vec3 half = glm::abs(t.lossyScale()) * (r.shape() == MeshRenderer::Shape::Plane ? 5.0f : 0.5f);
    const Vec3 lo = t.position() - Vec3(half.x, r.shape() == MeshRenderer::Shape::Plane ? 0 : half.y, half.z);
    return models::roofLeftOut(lo, t.position() + Vec3(half.x, r.shape() == MeshRenderer::Shape::Plane ? 0 : half.y, half.z),
                               eye, forward);
}

// What hides the camera's character from it, as the window draws it: the
// name of the first solid drawn thing on the line that is not drawn
// see-through, or "".
std::string whatHides(Engine& engine, OrbitCamera& orbit) {
    const Vec3 eye = orbit.aimPoint();
    const Vec3 at = orbit.transform().position();
    const float length = glm::length(at - eye);
    if (length < 1e-3f) return "";
    const Vec3 direction = (at - eye) / length;
    const GameObject& own = rootOf(orbit.target()->gameObject());
    const auto& through = orbit.lookedThrough();
    for (MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>()) {
        if (!r->visible() || r->color().a < 0.999f) continue;
        const GameObject& root = rootOf(r->gameObject());
        if (&root == &own || std::find(through.begin(), through.end(), &root) != through.end()) continue;
        if (roofLeftOut(*r, at, orbit.transform().forward())) continue;
        float hit = 0;
        Vec3 normal;
        // From inside a shape (a ceiling round the head) nothing is hidden by it.
        if (rayHitsShape(drawnShape(*r), eye, direction, length, &hit, &normal) && hit > 0.05f)
            return r->gameObject().name();
    }
    return "";
}

struct Watch {
    int hiddenFrames = 0;
    int longest = 0;
    std::string longestBy;
    std::string by;
};

// The bot's own hands, watching the view after every frame.
class WatchingHands final : public WatchedHands {
public:
    explicit WatchingHands(Engine& engine) : WatchedHands(engine), engine_(engine) {}
    int stage = -1;
    std::map<int, Watch> watch;

private:
    void afterFrame() override {
        OrbitCamera* orbit = walkingCamera(engine_);
        const std::string by = orbit ? whatHides(engine_, *orbit) : "";
        Watch& w = watch[stage];
        if (by.empty()) {
            w.hiddenFrames = 0;
            return;
        }
        if (++w.hiddenFrames > w.longest) {
            w.longest = w.hiddenFrames;
            w.longestBy = by;
        }
    }
    Engine& engine_;
};

TEST(WalkingViewPlay, NothingHidesTheCharacterForMoreThanHalfASecondInTheBotsRuns) {
    Engine engine;
    setUpGame(engine);
    WatchingHands hands(engine);
    std::ostringstream out;
    AutoplaySession session(engine, out, hands);
    for (int stage = 0; stage <= 14; ++stage) {
        hands.stage = stage;
        engine.settings().setInt("Quest", stage);
        engine.loadSceneNow("Loading");
        const StageResult result = AutoplayStage::play(session, stage);
        EXPECT_TRUE(result.succeeded()) << "stage " << stage << ": " << result.report;
        const Watch& w = hands.watch[stage];
        std::printf("stage %2d: longest hidden %.2f s%s%s\n", stage, w.longest / 60.0, w.longest ? " by " : "",
                    w.longestBy.c_str());
        EXPECT_LE(w.longest, 30) << "stage " << stage << ": hidden by " << w.longestBy;
    }
}

}  // namespace
}  // namespace bc

namespace bc {
namespace {

// The play of one stage as measured: when each goal was reached, and how
// fast the walking view turned.
struct StagePlay {
    bool succeeded = false;
    double seconds = 0;
    std::vector<std::pair<std::string, double>> goals;  // goal left behind, at
    double meanTurn = 0;   // degrees a second while the walking view is shown, on average
    double walkingSeconds = 0;
    double mostTurn = 0;   // the most it turned in any one second
};

// Hands that hold the stick as W/A/S/D do: one of the eight key directions
// or none, looked at again only every `reactFrames` frames (a person's
// reaction), with the bot's plan deciding where to go.
class KeyHands final : public AutoplayHands {
public:
    KeyHands(Engine& engine, bool keys) : engine_(engine), direct_(engine), keys_(keys) {}
    bool press(Button& b) override { return direct_.press(b); }
    bool tap(TouchSelection& p, Vec2 at) override { return direct_.tap(p, at); }
    void hold(Vec2 axis) override {
        if (!keys_) return direct_.hold(axis);
        if (frame_ % kReactFrames != 0 && (glm::length(axis) < 0.3f) == (glm::length(held_) < 0.3f)) return;
        held_ = {0, 0};
        if (glm::length(axis) >= 0.3f) {
            const float eighth = std::round(std::atan2(axis.y, axis.x) / (kPi / 4)) * (kPi / 4);
            held_ = {std::round(std::cos(eighth)), std::round(std::sin(eighth))};
            if (glm::length(held_) > 1) held_ = glm::normalize(held_);
        }
        direct_.hold(held_);
    }
    void closeAd() override { direct_.closeAd(); }
    void answerConsent() override { direct_.answerConsent(); }
    void runFrame() override {
        direct_.runFrame();
        ++frame_;
        OrbitCamera* orbit = walkingCamera(engine_);
        const float yaw = orbit ? orbit->yaw() : lastYaw_;
        float turned = orbit && hadView_ ? std::abs(std::remainder(yaw - lastYaw_, 360.0f)) : 0;
        if (orbit) ++walkingFrames_;
        hadView_ = orbit != nullptr;
        lastYaw_ = yaw;
        turns_.push_back(turned);
        if (const std::optional<DirectorView> view = directorView(engine_)) {
            GameObject* goal = goalToHeadFor(*view);
            const std::string name = goal ? goal->name() : "";
            if (name != goal_ && !goal_.empty()) run.goals.push_back({goal_, frame_ / 60.0});
            goal_ = name;
        }
    }
    void finish() {
        double sum = 0;
        for (std::size_t i = 0; i < turns_.size(); ++i) {
            sum += turns_[i];
            double second = 0;
            for (std::size_t j = i; j < std::min(turns_.size(), i + 60); ++j) second += turns_[j];
            run.mostTurn = std::max(run.mostTurn, second);
        }
        run.walkingSeconds = walkingFrames_ / 60.0;
        run.meanTurn = walkingFrames_ == 0 ? 0 : sum / run.walkingSeconds;
    }
    StagePlay run;
    static constexpr int kReactFrames = 9;

private:
    Engine& engine_;
    DirectHands direct_;
    bool keys_;
    int frame_ = 0;
    Vec2 held_{0, 0};
    float lastYaw_ = 0;
    bool hadView_ = false;
    std::vector<float> turns_;
    int walkingFrames_ = 0;
    std::string goal_;
};

StagePlay playStage(int stage, bool keys) {
    Engine engine;
    setUpGame(engine);
    KeyHands hands(engine, keys);
    std::ostringstream out;
    AutoplaySession session(engine, out, hands);
    engine.settings().setInt("Quest", stage);
    engine.loadSceneNow("Loading");
    const StageResult result = AutoplayStage::play(session, stage);
    hands.finish();
    hands.run.succeeded = result.succeeded();
    hands.run.seconds = result.seconds;
    return hands.run;
}

class KeyRun : public ::testing::TestWithParam<int> {};

// The figures are printed for the record; what is checked is what a player
// needs: the stage done in good time, every goal reached not much later
// than the bot's stick reaches it, and the view never turning faster than
// the eye follows.
TEST_P(KeyRun, WalksTheStageWithKeysNearlyAsFastAsTheBotsStick) {
    const StagePlay bot = playStage(GetParam(), false);
    const StagePlay keys = playStage(GetParam(), true);
    ASSERT_TRUE(bot.succeeded);
    ASSERT_TRUE(keys.succeeded) << "with keys";
    std::printf("stage %d: bot %.1f s, keys %.1f s; walking view shown %.1f s, its turn with keys %.1f deg/s on average,"
                " at most %.1f deg in any second (bot's stick: %.1f, %.1f)\n",
                GetParam(), bot.seconds, keys.seconds, keys.walkingSeconds, keys.meanTurn, keys.mostTurn, bot.meanTurn,
                bot.mostTurn);
    ASSERT_EQ(keys.goals.size(), bot.goals.size());
    for (std::size_t i = 0; i < keys.goals.size(); ++i) {
        std::printf("  %-40s bot %6.1f s  keys %6.1f s\n", keys.goals[i].first.c_str(), bot.goals[i].second,
                    keys.goals[i].second);
        EXPECT_EQ(keys.goals[i].first, bot.goals[i].first);
        EXPECT_LE(keys.goals[i].second, bot.goals[i].second * 1.25 + 3) << keys.goals[i].first;
    }
    EXPECT_LE(keys.mostTurn, 60.0);
}

INSTANTIATE_TEST_SUITE_P(Stages, KeyRun, ::testing::Values(0, 2));

}  // namespace
}  // namespace bc
