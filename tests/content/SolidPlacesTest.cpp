// The places are solid in every stage: the steered avatar walked into any
// wall of a building, from either side, stops at it; the car driven at a
// building's outside walls stops at them; the street's lamp posts and tree
// trunks stop both; and a follower whose leader is behind a wall walks
// round it by the navigation mesh to its leader.
#include <gtest/gtest.h>

#include <functional>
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

// The first solid post of the city whose name begins with `kind`, or null.
GameObject* firstPost(GameObject& o, const std::string& kind) {
    if (!o.activeInHierarchy()) return nullptr;
    if (o.name().rfind(kind, 0) == 0) {
        auto* box = o.getComponent<BoxCollider>();
        return box && !box->isTrigger() && box->isActiveAndEnabled() ? &o : nullptr;
    }
    for (GameObject* child : o.children())
        if (GameObject* found = firstPost(*child, kind)) return found;
    return nullptr;
}

// The world boxes of an object's solid colliders, its children's too.
void solidBoxes(GameObject& o, std::vector<Bounds>& out) {
    for (Collider* c : o.getComponents<Collider>())
        if (!c->isTrigger() && c->isActiveAndEnabled()) out.push_back(c->bounds());
    for (GameObject* child : o.children()) solidBoxes(*child, out);
}

// Whether any of the mover's boxes reaches into the post's by more than
// the contact's give.
bool overlaps(GameObject& mover, const Bounds& post) {
    constexpr float kGive = 0.03f;
    std::vector<Bounds> boxes;
    solidBoxes(mover, boxes);
    for (const Bounds& b : boxes)
        if (b.min.x < post.max.x - kGive && b.max.x > post.min.x + kGive && b.min.z < post.max.z - kGive &&
            b.max.z > post.min.z + kGive && b.min.y < post.max.y && b.max.y > post.min.y)
            return true;
    return false;
}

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

// Runs `mover` at the post from `away` metres along each level axis, each
// way, pushed by `push` every frame; it never gets into the post, and gets
// up to it in at least one run (other things may stand in the others' way).
void runAtPost(Engine& engine, GameObject& mover, const std::string& what, const Bounds& post, float away,
               const std::function<void(Vec3)>& push, const std::function<void()>& stop) {
    bool reached = false;
    for (int axis : {0, 2})
        for (float s : {-1.0f, 1.0f}) {
            Vec3 into(0);
            into[axis] = s;
            Vec3 start = post.center() - into * (post.extents()[axis] + away);
            start.y = post.min.y;
            mover.transform().setPosition(start);
            mover.transform().setRotation(glm::quatLookAtLH(into, Vec3(0, 1, 0)));
            bool inside = false;
            for (int f = 0; f < 90 && !inside; ++f) {  // 1.5 s: at its speed, far past the post
                engine.setTimeScale(1);
                push(into);
                engine.step();
                inside = overlaps(mover, post);
            }
            stop();
            const float gap = glm::dot(post.center() - mover.transform().position(), into) - post.extents()[axis];
            EXPECT_FALSE(inside) << what << ": got into it along " << (axis ? "z" : "x") << (s > 0 ? "+" : "-");
            EXPECT_GT(gap, 0.0f) << what << ": passed it along " << (axis ? "z" : "x") << (s > 0 ? "+" : "-");
            // From the mover's front to the post: in touch, or all but.
            std::vector<Bounds> boxes;
            solidBoxes(mover, boxes);
            float front = -1e9f;
            for (const Bounds& b : boxes) front = std::max(front, s > 0 ? b.max[axis] : -b.min[axis]);
            reached |= (s > 0 ? post.min[axis] : -post.max[axis]) - front < 0.3f;
        }
    EXPECT_TRUE(reached) << what << ": got up to it in no run";
}

const char* const kPosts[] = {"street lamp", "street tree", "park lamp", "park tree"};

TEST_P(SolidPlaces, the_streets_lamp_posts_and_tree_trunks_stop_the_avatar_and_the_car) {
    ASSERT_TRUE(loadStage(GetParam())) << lastLog();
    GameObject* roads = object("roads");
    if (!roads || !roads->activeInHierarchy()) GTEST_SKIP() << "no streets in this stage";
    GameObject& a = walker();
    auto& motor = *a.getComponent<CharacterMotor>();
    GameObject& car = *gm().car();
    car.setActive(true);
    if (auto* controller = car.getComponent<CarController>()) controller->setEnabled(false);
    auto& body = *car.getComponent<Rigidbody>();
    for (const char* kind : kPosts) {
        GameObject* post = firstPost(*roads, kind);
        ASSERT_NE(post, nullptr) << "stage " << GetParam() << ": no solid " << kind;
        const Bounds box = post->getComponent<BoxCollider>()->bounds();
        const std::string what = "stage " + std::to_string(GetParam()) + ", " + post->name();
        EXPECT_LT(std::max(box.extents().x, box.extents().z), 0.3f) << what << ": the post or trunk is solid, not the crown";
        car.transform().setPosition(box.center() + Vec3(0, 0, 40));  // out of the avatar's way
        runAtPost(engine, a, what + ", the avatar", box, 1.5f,
                  [&](Vec3 into) { motor.move(into, false, false, true); }, [&] { motor.move(Vec3(0), false, false); });
        a.transform().setPosition(box.center() + Vec3(0, 0, 40));
        runAtPost(engine, car, what + ", the car", box, 4.0f, [&](Vec3 into) { body.velocity = into * 12.0f; },
                  [&] { body.velocity = Vec3(0); });
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, SolidPlaces, ::testing::Range(0, 15),
                         [](const auto& info) { return "stage_" + std::to_string(info.param); });

}  // namespace
