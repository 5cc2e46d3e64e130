// Direction arrows, the spinning coin and the show/hide switch, on a bare
// engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/MinimapMarker.h"
#include "world/Arrow.h"
#include "world/ArrowDirection.h"
#include "world/AssignArrow.h"
#include "world/CoinRotate.h"
#include "world/EnableDisableObjects.h"

namespace {

// Each test gets its own fixture and so its own engine. The arrow's static instance is the one
// thing that would carry over, so it is cleared on both sides of a test.
class Guidance : public ::testing::Test {
protected:
    Guidance() { ArrowDirection::instance = nullptr; }
    // This body runs before the engine member is destroyed, so the static pointer is dropped while
    // the arrow it points to still exists.
    ~Guidance() override { ArrowDirection::instance = nullptr; }

    bc::GameObject* object(const std::string& name, bc::Vec3 at, const std::string& tag = "Untagged") {
        bc::GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.setTag(tag);
        return &o;
    }
    // Whether `o` looks at `point` on the ground plane.
    static bool faces(const bc::GameObject* o, bc::Vec3 point) {
        bc::Vec3 to = point - o->transform().position();
        to.y = 0;
        bc::Vec3 fwd = o->transform().forward();
        fwd.y = 0;
        return glm::dot(glm::normalize(to), glm::normalize(fwd)) > 0.9998f;
    }

    bc::Engine engine;
};

// The three candidates lie along +Z, +X and -X from the arrow at the origin, so facing one of them
// can never pass for facing another. The arrow picks them up by itself in its first step; the
// tests hand it nothing.
class DrivingArrow : public Guidance {
protected:
    DrivingArrow() {
        checkPoint = object("first car goal marker", {0, 0, 20}, "CheckPoint");
        parking = object("Parking sign", {20, 0, 0}, "Parking");
        other = object("other sign", {-20, 0, 0}, "otherParking");
        arrowObject = object("arrow", {0, 0, 0});
        arrow = &arrowObject->addComponent<Arrow>();
    }
    bc::GameObject *checkPoint, *parking, *other, *arrowObject;
    Arrow* arrow;
};

TEST_F(DrivingArrow, PrefersTheShownCheckPointThenParkingThenOtherParking) {
    engine.step();
    EXPECT_EQ(arrow->CheckPoint, checkPoint);
    EXPECT_EQ(arrow->park, parking);
    EXPECT_EQ(arrow->otherpark, other);
    EXPECT_TRUE(faces(arrowObject, checkPoint->transform().position()));

    checkPoint->setActive(false);
    engine.step();
    EXPECT_TRUE(faces(arrowObject, parking->transform().position()));

    checkPoint->setActive(true);
    engine.step();
    EXPECT_TRUE(faces(arrowObject, checkPoint->transform().position())) << "a shown check point wins again";

    // Destruction is deferred: an object destroyed here can still be there while scripts run in
    // the next step. The first step completes it and the second lets the arrow choose again, with
    // only the otherParking sign left.
    engine.destroy(checkPoint);
    engine.destroy(parking);
    engine.step();
    engine.step();
    EXPECT_TRUE(faces(arrowObject, other->transform().position()));
}

TEST_F(DrivingArrow, WithNothingLeftItHidesItselfForGood) {
    engine.step();
    // Hiding is enough to rule out the check point, while the two signs are destroyed, so both
    // ways of losing a candidate are covered at once.
    checkPoint->setActive(false);
    engine.destroy(parking);
    engine.destroy(other);
    engine.step();
    engine.step();
    EXPECT_FALSE(arrowObject->activeSelf());
    // Showing a candidate again cannot bring the arrow back, because its own object is now
    // inactive and its update, which would have to notice the change, no longer runs.
    checkPoint->setActive(true);
    engine.step();
    EXPECT_FALSE(arrowObject->activeSelf()) << "a hidden arrow no longer updates";
}

TEST_F(DrivingArrow, LooksUpOnlyShownObjectsWhenItFirstRuns) {
    // Hidden before the first step, the check point is missed by the look-up and the field stays
    // null. Showing it later changes nothing, so the arrow keeps to the parking sign. In the first
    // test it was found while shown, which is why hiding and showing it worked there.
    checkPoint->setActive(false);
    engine.step();
    EXPECT_EQ(arrow->CheckPoint, nullptr);
    checkPoint->setActive(true);
    engine.step();
    EXPECT_TRUE(faces(arrowObject, parking->transform().position())) << "the look-up happens once";
}

class SharedArrow : public Guidance {
protected:
    // The component claims or gives up the shared instance as soon as it is added; no step is
    // needed before a test can check who holds it.
    ArrowDirection& arrowAt(bc::Vec3 at) { return object("shared arrow", at)->addComponent<ArrowDirection>(); }
    bc::GameObject* goal(const std::string& name, bc::Vec3 at, bool active) {
        bc::GameObject* g = object(name, at);
        // The script is added before the goal may be hidden. A hidden goal does not run, so it
        // leaves the arrow alone until a test shows it.
        g->addComponent<AssignArrow>();
        g->setActive(active);
        return g;
    }
};

TEST_F(SharedArrow, ALaterCopyDestroysItself) {
    ArrowDirection& first = arrowAt({0, 0, 0});
    ArrowDirection& second = arrowAt({1, 0, 0});
    EXPECT_EQ(ArrowDirection::instance, &first);
    // The copy is only marked at this point. The step below carries the destruction out, and the
    // first arrow has to survive it.
    EXPECT_TRUE(second.gameObject().isPendingDestroy());
    engine.step();
    EXPECT_FALSE(first.gameObject().isDestroyed());
}

TEST_F(SharedArrow, FacesItsTarget) {
    ArrowDirection& arrow = arrowAt({0, 0, 0});
    bc::GameObject* t = object("target", {10, 0, 10});
    arrow.target = &t->transform();
    engine.step();
    EXPECT_TRUE(faces(&arrow.gameObject(), {10, 0, 10}));
}

// A goal consumed and its successor shown in the same frame: the successor
// takes the arrow while the old target still exists.
TEST_F(SharedArrow, TheNextGoalTakesTheArrowInTheFrameTheOldOneIsConsumed) {
    ArrowDirection& arrow = arrowAt({0, 0, 0});
    bc::GameObject* first = goal("goal 0", {0, 0, 10}, true);
    bc::GameObject* second = goal("goal 1", {10, 0, 0}, false);
    arrow.target = &first->transform();
    engine.step();
    EXPECT_EQ(arrow.target, &first->transform());
    engine.destroy(first);
    second->setActive(true);
    engine.step();
    EXPECT_EQ(arrow.target, &second->transform());
    // The target changed during the step above, possibly after the arrow had already turned. One
    // more step makes it turn to the new target whichever of the two scripts ran first.
    engine.step();
    EXPECT_TRUE(faces(&arrow.gameObject(), {10, 0, 0}));
}

// After an advance made a frame later (a timed step), the old target is
// gone before the new goal runs: nobody takes the arrow over.
TEST_F(SharedArrow, OnceTheTargetIsGoneNoGoalTakesItOver) {
    ArrowDirection& arrow = arrowAt({0, 0, 0});
    bc::GameObject* first = goal("goal 0", {0, 0, 10}, true);
    bc::GameObject* second = goal("goal 1", {10, 0, 0}, false);
    arrow.target = &first->transform();
    engine.step();
    engine.destroy(first);
    engine.step();
    second->setActive(true);
    engine.step();
    // Only the address is compared here: the pointer still names the old goal's transform although
    // that object is gone. Code that wants to use the target has to ask hasLiveTarget first.
    EXPECT_EQ(arrow.target, &first->transform());
    EXPECT_FALSE(arrow.hasLiveTarget());
}

// Each live goal claims the arrow when it runs, so within one step the later claim replaces the
// earlier. Goal b was created after goal a and ends up as the target, although the test set a.
TEST_F(SharedArrow, AmongLiveGoalsTheOneUpdatedLastHoldsTheArrow) {
    ArrowDirection& arrow = arrowAt({0, 0, 0});
    bc::GameObject* a = goal("goal a", {0, 0, 10}, true);
    bc::GameObject* b = goal("goal b", {10, 0, 0}, true);
    arrow.target = &a->transform();
    engine.step();
    EXPECT_EQ(arrow.target, &b->transform());
}

TEST_F(Guidance, ACoinSpinsAtItsSpeedAboutItsUprightAxis) {
    bc::GameObject* coin = object("coin", {0, 1, 0});
    coin->transform().setEulerAngles({90, 0, 0});  // stands on its edge
    auto& spin = coin->addComponent<CoinRotate>();
    EXPECT_EQ(spin.speed2, 160);
    const bc::Vec3 face = coin->transform().rotation() * bc::Vec3(0, 1, 0);  // the disc's axis, level
    // 30 frames at 60 per second are half a second, and 160 degrees per second times 0.5 gives the
    // 80 degrees expected below.
    engine.runFrames(30);
    // The yaw stands on the left, so it turns about the world's vertical; on the right it would
    // turn about the coin's own tilted axis. The absolute value below is needed because q and -q
    // are the same rotation.
    const bc::Quat expected = bc::quatFromEuler({0, 80, 0}) * bc::quatFromEuler({90, 0, 0});
    EXPECT_GT(std::abs(glm::dot(coin->transform().rotation(), expected)), 0.99999f);
    // The disc turns about the vertical: its face swings round 80 degrees.
    const bc::Vec3 turned = coin->transform().rotation() * bc::Vec3(0, 1, 0);
    EXPECT_NEAR(turned.y, 0, 1e-5);
    // Rounding can push the dot product just past 1, where acos returns NaN, hence the clamp.
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(face, turned), -1.0f, 1.0f))), 80, 0.01);
    EXPECT_EQ(coin->transform().position(), bc::Vec3(0, 1, 0));
}

TEST_F(Guidance, TheSwitchShowsThenHidesAndDropsItsOwnMarker) {
    bc::GameObject* on1 = object("on 1", {});
    bc::GameObject* on2 = object("on 2", {});
    on1->setActive(false);
    on2->setActive(false);
    bc::GameObject* off = object("off", {});
    bc::GameObject* spot = object("spot", {});
    auto& marker = spot->addComponent<bc::MinimapMarker>();
    auto& sw = spot->addComponent<EnableDisableObjects>();
    sw.EnableObjects = {on1, on2};
    sw.DisableObjects = {off};
    sw.Execute();
    EXPECT_TRUE(on1->activeSelf());
    EXPECT_TRUE(on2->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(marker.isPendingDestroy());
}

// DisableObjects stays empty here. Showing objects alone does not cost the spot its marker; in the
// test above the switch also hid something.
TEST_F(Guidance, ASwitchThatHidesNothingKeepsItsMarker) {
    bc::GameObject* on = object("on", {});
    on->setActive(false);
    bc::GameObject* spot = object("spot", {});
    auto& marker = spot->addComponent<bc::MinimapMarker>();
    auto& sw = spot->addComponent<EnableDisableObjects>();
    sw.EnableObjects = {on};
    sw.Execute();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(marker.isPendingDestroy());
}

}  // namespace
