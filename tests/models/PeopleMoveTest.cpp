// Stages 0, 2 and 3 (the park's old man and his dog) played headless by
// the bot: every frame, each person the window draws as a model gets its
// clips chosen as the window would, and the choice must match how that
// person really moves.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <sstream>

#include "bot/AutoplaySession.h"
#include "bot/AutoplayStage.h"
#include "launch/GameSetup.h"
#include "models/CharacterAnimation.h"
#include "models/ModelCast.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"

namespace bc::models {
namespace {

// Both the animation updates and the measured speeds use this step, so it must equal the game time
// between two draw hooks.
constexpr float kFrame = 1.0f / 60.0f;

// One cast member followed over the frames.
struct Follow {
    // Made when the person is first seen and kept for the whole stage, since the choice of clip is
    // followed from frame to frame.
    std::unique_ptr<CharacterAnimation> animation;
    std::deque<Vec3> positions;  // the last few, newest first
    float sitting = 0;           // seconds with "sit" set
};

// The counts are in person-frames: two people walking for one frame add two to moving. Stepping is
// the part of moving whose base clip has a stride.
struct Tally {
    int moving = 0, stepping = 0, seated = 0;
    std::vector<std::string> faults;
};

class Watcher {
public:
    explicit Watcher(Engine& engine) : engine_(engine) {}

    // Runs once for each drawn frame. Hidden objects, those without a model and cars are passed
    // over, and a person's history simply pauses while hidden.
    void frame() {
        for (GameObject* o : engine_.objects()) {
            const MeshRenderer* mesh = o->getComponent<MeshRenderer>();
            if (!o->activeInHierarchy() || !mesh || !mesh->visible()) continue;
            const char* model = modelFor(*o);
            const ModelSpec* kind = model ? findModelSpec(model) : nullptr;
            if (!kind || kind->rig == Rig::Car) continue;
            watch(*o, *kind);
        }
    }
    const Tally& tally() const { return tally_; }

private:
    void watch(const GameObject& carrier, const ModelSpec& kind) {
        // The carrier holds the mesh and gives the key for the history, but the animator and the
        // position are read from the cast member.
        const GameObject& member = castMember(carrier);
        Follow& f = follows_[carrier.id()];
        if (!f.animation) f.animation = std::make_unique<CharacterAnimation>(kind);
        const Animator* animator = member.getComponent<Animator>();
        const Vec3 at = member.transform().position();
        f.animation->update(animator, at, kFrame);
        // Height is dropped so that only movement over the ground counts as speed.
        f.positions.push_front(Vec3(at.x, 0, at.z));
        if (f.positions.size() > kFrames + 1) f.positions.pop_back();
        // Starts again from zero as soon as "sit" is cleared or there is no animator.
        f.sitting = animator && animator->getBool("sit") ? f.sitting + kFrame : 0;
        checkFeet(member, kind, f);
        checkSeat(member, f);
    }

    // Over the last twelve frames (ten physics steps), measured here on its own.
    static constexpr std::size_t kFrames = 12;
    // Straight-line speed between the oldest and newest positions, or -1 when it cannot be told.
    // Twelve intervals need thirteen positions; 0.3 m over 12/60 s gives 1.5 m/s. A jump of over
    // 0.5 m in one frame spoils the window until it has passed out.
    static float measuredSpeed(const Follow& f) {
        if (f.positions.size() < kFrames + 1) return -1;
        for (std::size_t i = 0; i + 1 < f.positions.size(); ++i)
            if (glm::distance(f.positions[i], f.positions[i + 1]) > 0.5f) return -1;  // placed, not walked
        return glm::distance(f.positions.front(), f.positions.back()) / (kFrames * kFrame);
    }

    void checkFeet(const GameObject& member, const ModelSpec& kind, const Follow& f) {
        const float speed = measuredSpeed(f);
        // The -1 of an unknown speed also falls below this limit, so such frames are not judged.
        if (speed < 0.4f || f.sitting > 0) return;
        ++tally_.moving;
        const ClipPlay& base = f.animation->base();
        const bool steps = base.clip && base.clip->stride > 0;
        if (!steps) return fault(member, "moves at " + std::to_string(speed) + " m/s playing " + (base.clip ? base.clip->name : "nothing"));
        ++tally_.stepping;
        const float feet = base.rate * groundSpeed(*base.clip, kind);
        // The slack grows with speed: at 2 m/s it is 0.15 + 0.3 = 0.45, so feet between 1.55 and
        // 2.45 m/s pass.
        if (std::abs(feet - speed) > 0.15f + 0.15f * speed)
            fault(member, std::string(base.clip->name) + " carries it at " + std::to_string(feet) + " m/s, it moves at " +
                              std::to_string(speed));
    }

    void checkSeat(const GameObject& member, const Follow& f) {
        const ClipSpec* clip = f.animation->base().clip;
        // Leaves time for the fade and one second more before the seated clip is demanded.
        if (f.sitting < CharacterAnimation::kFadeSeconds + 1.0f) return;
        ++tally_.seated;
        if (!clip || std::string(clip->name) != "sit_idle") fault(member, std::string("seated but plays ") + (clip ? clip->name : "nothing"));
    }

    void fault(const GameObject& member, const std::string& what) {
        if (tally_.faults.size() < 10) tally_.faults.push_back(member.name() + ": " + what);
    }

    Engine& engine_;
    std::map<std::uint64_t, Follow> follows_;
    Tally tally_;
};

Tally playWatched(int stage) {
    Engine engine;
    setUpGame(engine);
    Watcher watcher(engine);
    // The hook refers to the local watcher, so no frame may be drawn once this function has
    // returned.
    engine.setDrawHook([&watcher] { watcher.frame(); });
    std::ostringstream out;
    AutoplaySession session(engine, out);
    // Stored before the Loading scene is loaded, so the stage number is already there when that
    // scene starts.
    engine.settings().setInt("Quest", stage);
    engine.loadSceneNow("Loading");
    const StageResult result = AutoplayStage::play(session, stage);
    EXPECT_TRUE(result.succeeded()) << "stage " << stage << ": " << result.outcome;
    return watcher.tally();
}

TEST(PeopleMove, WalkAndRunFollowEachPersonsSpeedAndTheSeatedSit) {
    for (int stage : {0, 2, 3}) {
        const Tally t = playWatched(stage);
        for (const std::string& f : t.faults) ADD_FAILURE() << "stage " << stage << ": " << f;
        EXPECT_GT(t.moving, 60) << "stage " << stage << ": somebody must walk";
        // With equal counts, every frame of measured movement had a clip with a stride, even if
        // the list of faults was full.
        EXPECT_EQ(t.stepping, t.moving) << "stage " << stage;
        if (stage == 0) {
            EXPECT_GT(t.seated, 60) << "Mom sits at the kitchen table";
        }
    }
}

}  // namespace
}  // namespace bc::models
