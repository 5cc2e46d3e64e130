// The places are solid in every stage: the steered avatar walked into any
// wall of a building, from either side, stops at it; the car driven at a
// building's outside walls stops at them; and a follower whose leader is
// behind a wall walks round it by the navigation mesh to its leader.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "platform/CarController.h"
#include "platform/CharacterAiDriver.h"
#include "platform/CharacterMotor.h"
#include "platform/CharacterUserInput.h"
#include "platform/JoystickDriver.h"
#include "platform/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

using namespace bc;

namespace {

constexpr const char* kPlaces[] = {"place A", "place C", "place D", "place E", "place F"};

struct Wall {
    std::string name;
    Bounds box;
    int across;       // 0: the wall is thin along x, 2: along z
    Vec3 building;    // the middle of its building, to tell outside from in
};

float side(const Wall& w, Vec3 p) { return p[w.across] - w.box.center()[w.across]; }
float halfThickness(const Wall& w) { return w.box.extents()[w.across]; }

void collectWalls(GameObject& o, std::vector<Wall>& out) {
    if (!o.activeInHierarchy()) return;
    auto* box = o.getComponent<BoxCollider>();
    // A wall by its name, and by its height: furniture may stand "by the wall".
    if (box && !box->isTrigger() && box->isActiveAndEnabled() && o.name().find("wall") != std::string::npos &&
        box->bounds().extents().y > 1.0f) {
        const Bounds b = box->bounds();
        out.push_back({o.name(), b, b.extents().x < b.extents().z ? 0 : 2, {}});
    }
    for (GameObject* child : o.children()) collectWalls(*child, out);
}

class SolidPlaces : public content_test::GameSceneTest, public ::testing::WithParamInterface<int> {
protected:
    std::vector<Wall> walls() {
        std::vector<Wall> out;
        for (const char* place : kPlaces) {
            GameObject* root = object(place);
            EXPECT_NE(root, nullptr) << place;
            if (!root) continue;
            const std::size_t first = out.size();
            collectWalls(*root, out);
            Bounds all = out.size() > first ? out[first].box : Bounds{};
            for (std::size_t i = first; i < out.size(); ++i) all.encapsulate(out[i].box);
            for (std::size_t i = first; i < out.size(); ++i) out[i].building = all.center();
        }
        return out;
    }
    // The steered avatar, with its own drivers off so that only the test moves it.
    GameObject& walker() {
        GameObject& a = *gm().playerAvatar();
        a.setActive(true);
        for (Behaviour* b : std::vector<Behaviour*>{a.getComponent<CharacterAiDriver>(), a.getComponent<NavAgent>(),
                                                    a.getComponent<CharacterUserInput>(), a.getComponent<JoystickDriver>()})
            if (b) b->setEnabled(false);
        a.getComponent<CharacterMotor>()->setEnabled(true);
        return a;
    }
};

// Spots along a wall to run at it from: its middle and towards its ends, as
// furniture may stand before some of them.
std::vector<Vec3> spotsAlong(const Wall& w, float away, float s) {
    const int along = 2 - w.across;
    std::vector<Vec3> out;
    for (float t : {0.0f, -0.35f, 0.35f, -0.7f, 0.7f}) {
        Vec3 p = w.box.center();
        p.y = w.box.min.y;
        p[w.across] += s * (halfThickness(w) + away);
        p[along] += t * w.box.extents()[along];
        out.push_back(p);
    }
    return out;
}

std::string sideName(const Wall& w, float s) { return std::string(s > 0 ? " from the +" : " from the -") + (w.across ? "z" : "x") + " side"; }

TEST_P(SolidPlaces, the_avatar_walked_into_a_wall_from_either_side_stops_at_it) {
    ASSERT_TRUE(loadStage(GetParam())) << lastLog();
    const std::vector<Wall> all = walls();
    ASSERT_GE(all.size(), 20u) << "the buildings' walls are solid";
    GameObject& a = walker();
    auto& motor = *a.getComponent<CharacterMotor>();
    for (const Wall& w : all) {
        for (float s : {-1.0f, 1.0f}) {
            const std::string where = "stage " + std::to_string(GetParam()) + ", " + w.name + sideName(w, s);
            bool reached = false;
            for (const Vec3& start : spotsAlong(w, 1.0f, s)) {
                a.transform().setPosition(start);
                Vec3 into(0);
                into[w.across] = -s;
                for (int f = 0; f < 90; ++f) {  // 1.5 s at a run: far enough to pass it thrice
                    engine.setTimeScale(1);
                    motor.move(into, false, false, true);
                    engine.step();
                }
                motor.move(Vec3(0), false, false);
                const float left = side(w, a.transform().position()) * s;
                EXPECT_GT(left, halfThickness(w)) << where << ": walked through it";
                reached |= left < halfThickness(w) + 0.3f + 0.1f;
            }
            EXPECT_TRUE(reached) << where << ": got to it nowhere (furniture before every spot?)";
        }
    }
}

TEST_P(SolidPlaces, the_car_driven_at_a_buildings_outside_walls_stops_at_them) {
    ASSERT_TRUE(loadStage(GetParam())) << lastLog();
    GameObject& car = *gm().car();
    car.setActive(true);
    if (auto* controller = car.getComponent<CarController>()) controller->setEnabled(false);
    auto& body = *car.getComponent<Rigidbody>();
    for (const Wall& w : walls()) {
        const float s = side(w, w.building) > 0 ? -1.0f : 1.0f;  // the outside
        const std::string where = "stage " + std::to_string(GetParam()) + ", " + w.name + sideName(w, s);
        bool reached = false;
        for (const Vec3& start : spotsAlong(w, 4.0f, s)) {
            car.transform().setPosition(start);
            Vec3 into(0);
            into[w.across] = -s;
            car.transform().setRotation(glm::quatLookAtLH(into, Vec3(0, 1, 0)));
            for (int f = 0; f < 60; ++f) {  // a second at 12 m/s
                engine.setTimeScale(1);
                body.velocity = into * 12.0f;
                engine.step();
            }
            body.velocity = Vec3(0);
            const float left = side(w, car.transform().position()) * s;
            EXPECT_GT(left, halfThickness(w) + 2.0f) << where << ": drove into it";
            reached |= left < halfThickness(w) + 2.1f + 0.2f;
        }
        EXPECT_TRUE(reached) << where << ": got to it nowhere";
    }
}

TEST_P(SolidPlaces, a_follower_walks_round_a_wall_to_its_leader) {
    ASSERT_TRUE(loadStage(GetParam())) << lastLog();
    // The leader in A's living room; the follower outside its west wall, in the garden's corner.
    GameObject& leader = engine.createObject("leader");
    leader.transform().setPosition({-4, 0, 10});
    GameObject& follower = engine.createObject("follower");
    follower.transform().setPosition({-8.5f, 0, 10});
    auto& nav = follower.addComponent<NavAgent>();
    nav.stoppingDistance = 1.0f;
    engine.setTimeScale(1);
    ASSERT_TRUE(nav.setDestination(leader.transform().position()));
    EXPECT_GE(nav.corners().size(), 3u) << "stage " << GetParam() << ": round the house to its front door and in";
    EXPECT_TRUE(nav.pathComplete());
    float last = nav.remainingDistance();
    EXPECT_GT(last, 15.0f) << "measured along the path round the house";
    for (int f = 0; f < 60 * 20 && nav.remainingDistance() > nav.stoppingDistance; ++f) {
        engine.setTimeScale(1);  // whatever panel the stage opens
        engine.step();
        const float now = nav.remainingDistance();
        ASSERT_LE(now, last + 1e-3f) << "stage " << GetParam() << ": the way left grew";
        last = now;
        const Vec3 p = follower.transform().position();
        ASSERT_FALSE(p.x < -6.9f && p.x > -7.1f && p.z > 4 && p.z < 16) << "through A's west wall at " << p.z;
    }
    EXPECT_LE(glm::distance(follower.transform().position(), leader.transform().position()), 1.1f)
        << "stage " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Stages, SolidPlaces, ::testing::Range(0, 15),
                         [](const auto& info) { return "stage_" + std::to_string(info.param); });

}  // namespace
