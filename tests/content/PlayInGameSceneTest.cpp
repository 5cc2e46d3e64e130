// The scene cameras, the ball play and the stage-0 child as the game scene
// places them.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/AIChildControl.h"
#include "characters/AiBallFollow.h"
#include "characters/BallMovement.h"
#include "characters/CarBehind.h"
#include "characters/Cameraaa.h"
#include "characters/ChildPlayer.h"
#include "characters/RotationCamera.h"
#include "characters/cameWork.h"
#include "characters/sheCuts.h"
#include "characters/videoCamera.h"
#include "GameSceneFixture.h"
#include "platform/ui/Text.h"
#include "platform/Timeline.h"
#include "story/CustomCutScene.h"

namespace {

// The angle in degrees between where the camera points and where the subject lies: 0 is dead
// centre, 90 to the side, 180 behind. The two positions must differ, or there is no direction to
// normalize.
float aimError(const bc::Transform& camera, const bc::Transform& subject) {
    bc::Vec3 to = glm::normalize(subject.position() - camera.position());
    // Rounding can push the dot product of two unit vectors just past 1, for which acos gives NaN;
    // the clamp keeps it in range.
    return glm::degrees(std::acos(std::clamp(glm::dot(camera.forward(), to), -1.0f, 1.0f)));
}

class PlayInGameScene : public content_test::GameSceneTest {
protected:
    // The list may be empty. Callers that take `.at(0)` then get an exception instead of reading
    // past the end.
    template <class Rig>
    std::vector<Rig*> rigs() {
        return engine.findObjectsOfType<Rig>(true);
    }
    // To be called after loadStage(). One frame runs between the two director calls, so StartOk()
    // meets the scene after an update.
    void startPlay() {
        gm().StartFunction();
        engine.step();
        gm().StartOk();
    }
    // Puts the child on the current goal and lets the physics report it.
    void reachCurrentGoal() {
        // The current goal is whatever is child 0 of the goal holder. A reached goal is destroyed,
        // which lets the next one take its place, so repeated calls walk the route in order.
        bc::GameObject* goal = gm().levels[0]->child(0)->child(0);
        gm().child->transform().setPosition(goal->transform().position());
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(runUntil([goal] { return goal->isDestroyed(); }, 0.5)) << goal->name();
    }
};

TEST_F(PlayInGameScene, EveryAimedRigFacesItsSubjectAsBuilt) {
    ASSERT_TRUE(loadStage(0)) << lastLog();
    // One check serves rigs whose subject is kept in differently named fields, which `subjectOf`
    // picks out. `list` is a non-const reference and cannot bind to a temporary, which is why each
    // result of rigs() is first given a name below.
    auto check = [](const char* rig, auto& list, auto subjectOf) {
        // Without this an empty list would pass the loop unexamined. The ASSERT returns from the
        // lambda only, so the remaining rig types are still checked.
        ASSERT_FALSE(list.empty()) << "no " << rig << " in the scene";
        for (auto* r : list) {
            bc::Transform* subject = subjectOf(*r);
            ASSERT_NE(subject, nullptr) << rig << " on " << r->gameObject().name();
            // Half a degree is about 9 cm off centre at a distance of 10 m.
            EXPECT_LT(aimError(r->transform(), *subject), 0.5f) << rig << " on " << r->gameObject().name();
        }
    };
    auto orbits = rigs<Cameraaa>();
    check("Cameraaa", orbits, [](Cameraaa& r) { return r.Target; });
    auto pushIns = rigs<cameWork>();
    check("cameWork", pushIns, [](cameWork& r) { return r.Target; });
    auto rises = rigs<videoCamera>();
    check("videoCamera", rises, [](videoCamera& r) { return r.target; });
    auto aims = rigs<sheCuts>();
    check("sheCuts", aims, [](sheCuts& r) { return r.Target; });
    auto carOrbits = rigs<RotationCamera>();
    check("RotationCamera", carOrbits, [](RotationCamera& r) { return r.playerCar; });
    for (CarBehind* glued : rigs<CarBehind>())
        if (glued->gameObject().name().find("viewpoints") == std::string::npos) {
            EXPECT_EQ(glued->player, gm().mainCamera) << "stage 3's arrow rig rides on the orbit camera";
        }
}

TEST_F(PlayInGameScene, Stage6OrbitCirclesTheDrivenCar) {
    engine.settings().setInt("carNo", 1);
    ASSERT_TRUE(loadStage(6)) << lastLog();
    // This test and the next do not go through startPlay(), so they set normal speed themselves.
    engine.setTimeScale(1);
    // The second of stage 6's two timelines is switched on directly, without playing up to it. The
    // three seconds that follow let the orbit move, so the aim is judged under way, with a wider
    // tolerance than for the rigs as built.
    gm().timeLine[6].timeLine[1]->setActive(true);
    runSeconds(3);
    RotationCamera* orbit = rigs<RotationCamera>().at(0);
    EXPECT_EQ(orbit->playerCar, &gm().car()->transform());
    EXPECT_LT(aimError(orbit->transform(), gm().car()->transform()), 1.0f);
}

TEST_F(PlayInGameScene, Stage9ChildrenChaseTheirBallRoundTheFourWaypoints) {
    ASSERT_TRUE(loadStage(9)) << lastLog();
    engine.setTimeScale(1);
    AiBallFollow* ball = rigs<AiBallFollow>().at(0);
    ASSERT_EQ(ball->target.size(), 4u);
    // The waypoints' names count from 1 and the array from 0: target[0] is "playground waypoint
    // 1".
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ball->target[i]->gameObject().name(), "playground waypoint " + std::to_string(i + 1));
    auto chasers = rigs<AIChildControl>();
    ASSERT_EQ(chasers.size(), 2u);
    for (AIChildControl* c : chasers) EXPECT_EQ(c->target, &ball->transform());
    // Each child that catches up sends the ball one waypoint on; two that
    // arrive in the same frame send it two.
    int sends = 0;
    // Ends as soon as six sends are counted; the frame limit only stops a ball that is no longer
    // being caught.
    for (int frame = 0; frame < 60 * 60 && sends < 6; ++frame) {
        int before = ball->posCount;
        engine.step();
        // posCount wraps round four waypoints. From 3 to 0 gives (0 - 3 + 4) % 4 = 1, and from 3
        // to 1 gives 2; without the + 4 the remainder would be negative.
        int step = (ball->posCount - before + 4) % 4;
        if (step == 0) continue;
        EXPECT_LE(step, 2) << "from waypoint " << before << " to " << ball->posCount;
        sends += step;
    }
    EXPECT_GE(sends, 6) << "the children keep catching the ball";
}

TEST_F(PlayInGameScene, Stage0ChildWalksItsRouteAndItsLineEndsTheStage) {
    ASSERT_TRUE(loadStage(0)) << lastLog();
    startPlay();
    // Three intermediate goals, then the final one: each call depends on the one before having
    // removed its goal.
    for (int goal = 0; goal < 3; ++goal) reachCurrentGoal();
    reachCurrentGoal();  // the final one
    bc::GameObject* panel = gm().gameObject().getComponent<CustomCutScene>()->TextPanel;
    ASSERT_TRUE(runUntil([panel] { return panel->activeSelf(); }, 0.1));
    EXPECT_EQ(panel->child(0)->getComponent<bc::Text>()->text(), ChildPlayer::complaint);
    EXPECT_FALSE(gm().joystick->activeSelf());
    // The two waits bracket the end of the line: play is still on after 3.4 seconds and over after
    // 3.6, counted from the panel's appearance. A change to the line's duration has to be matched
    // here.
    runSeconds(3.4);
    EXPECT_TRUE(gm().timeControl);
    runSeconds(0.2);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(gm().timeControl) << "the stage has succeeded";
    EXPECT_TRUE(runUntil([this] { return gm().game_Success->activeSelf(); }, 5)) << "the success panel opens";
}

TEST_F(PlayInGameScene, Stage0BallHopsWhenTheChildsFootTouchesIt) {
    ASSERT_TRUE(loadStage(0)) << lastLog();
    startPlay();
    BallMovement* ball = nullptr;
    // The scene can hold several such balls; the one wanted hangs directly under stage 0's object.
    for (BallMovement* b : rigs<BallMovement>())
        if (b->gameObject().parent() == gm().levels[0]) ball = b;
    ASSERT_NE(ball, nullptr);
    runSeconds(1);  // it settles on the road
    // Taken only after the ball has settled, as both the hop and the fall back are measured
    // against it.
    float resting = ball->transform().position().y;
    bc::Vec3 at = ball->transform().position();
    // Facing south just north of it, as the stick brings her: the body
    // clear of the ball, the right foot on it.
    gm().child->transform().setPosition({at.x + 0.12f, 0, at.z + 0.41f});
    float highest = resting;
    // The height is sampled every frame because the peak can come and go within the 30 frames; the
    // final position alone could miss it.
    for (int i = 0; i < 30; ++i) {
        engine.step();
        highest = std::max(highest, ball->transform().position().y);
    }
    EXPECT_GT(highest, resting + 0.1f);
    runSeconds(2);
    EXPECT_NEAR(ball->transform().position().y, resting, 1e-3f) << "and falls back";
}

}  // namespace
