// The follow camera's room: among drawn places (sceneryBlocksView) it never
// ends where a drawn box or a person reaches into its near plane, and it
// aims at the head of a person it follows by the feet.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/Camera.h"
#include "platform/CharacterMotor.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"
#include "platform/physics/ColliderShape.h"

namespace bc {
namespace {

// The camera wants to be 4 m behind and 1 m above the look-at point, which
// stands 1.6 m above the character's feet at the origin, facing +Z.
class OrbitRoomTest : public ::testing::Test {
public:
    Engine engine;
    GameObject& avatar = engine.createObject("Avatar");
    GameObject& head = engine.createObject("LookAt", &avatar);
    GameObject& cameraObject = engine.createObject("mainCamera");
    Camera& camera = cameraObject.addComponent<Camera>();
    OrbitCamera& orbit = cameraObject.addComponent<OrbitCamera>();

    void SetUp() override {
        head.transform().setLocalPosition({0, 1.6f, 0});
        orbit.setDistance(4);
        orbit.setHeight(1);
        orbit.setSceneryBlocksView(true);
        orbit.setTarget(&head.transform());
        orbit.setSmartFollowOrientation(&head.transform());
    }

    MeshRenderer& drawnBox(const std::string& name, Vec3 at, Vec3 size) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.transform().setLocalScale(size);
        return o.addComponent<MeshRenderer>();
    }
    // A person drawn round, 1.8 m tall, standing at `feet`.
    MeshRenderer& drawnPerson(const std::string& name, Vec3 feet) {
        MeshRenderer& body = drawnBox(name, feet + Vec3(0, 0.9f, 0), {0.6f, 0.9f, 0.6f});
        body.setShape(MeshRenderer::Shape::Capsule);
        return body;
    }

    // The widest screen's near-plane corners, as far as the window may
    // need them (21:9): anything nearer than this is cut open.
    float nearReach() const {
        const float up = std::tan(glm::radians(camera.fieldOfView() * 0.5f));
        const float aspect = 21.0f / 9.0f;
        return camera.nearClip() * std::sqrt(1 + up * up * (1 + aspect * aspect));
    }
};

ColliderShape solidOf(const MeshRenderer& r) {
    const Transform& t = r.transform();
    const Vec3 half = glm::abs(t.lossyScale()) * 0.5f;
    if (r.shape() != MeshRenderer::Shape::Capsule) return ColliderShape::box(t.position(), t.rotation(), half);
    const float core = half.y * 2 - half.x;
    return ColliderShape::round(t.position() - Vec3(0, core, 0), t.position() + Vec3(0, core, 0), half.x);
}

struct RoomCase {
    const char* name;
    std::function<void(OrbitRoomTest&)> build;
};
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class OrbitRoomCases : public OrbitRoomTest, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(OrbitRoomCases, KeepsItsNearPlaneClearAndTheHeadInSight) {
    GetParam().build(*this);
    orbit.snapToTarget();
    engine.runFrames(3);
    const Vec3 eye = cameraObject.transform().position();
    const Vec3 look = head.transform().position();
    const auto room = ColliderShape::round(eye, eye, nearReach() - 1e-3f);
    for (const MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>())
        EXPECT_FALSE(shapesOverlap(room, solidOf(*r))) << "\"" << r->gameObject().name() << "\" reaches into the near plane";
    for (const MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>()) {
        if (r->shape() == MeshRenderer::Shape::Capsule) continue;
        float at = 0;
        Vec3 normal;
        EXPECT_FALSE(rayHitsShape(solidOf(*r), look, glm::normalize(eye - look), glm::length(eye - look), &at, &normal))
            << "\"" << r->gameObject().name() << "\" hides the head";
    }
    EXPECT_GE(glm::length(eye - look), nearReach()) << "nor is the head cut open";
}

INSTANTIATE_TEST_SUITE_P(
    Places, OrbitRoomCases,
    ::testing::Values(
        // Across the arm: in front of it, with room for the near plane.
        RoomCase{"WallAcrossTheArm", [](OrbitRoomTest& t) { t.drawnBox("wall", {0, 1.5f, -2}, {10, 3, 0.2f}); }},
        // Beside the arm, hiding nothing, but where the camera would stand.
        RoomCase{"WallAlongsideTheCamera", [](OrbitRoomTest& t) { t.drawnBox("side wall", {0.35f, 1.5f, -4}, {0.2f, 3, 4}); }},
        // The character with its back to a wall the arm runs into, nearer
        // than the camera may come in along the arm.
        RoomCase{"TargetWithItsBackToAWall",
                 [](OrbitRoomTest& t) { t.drawnBox("wall behind", {0, 1.5f, -1.2f}, {10, 3, 0.1f}); }},
        // Someone where the camera wants to be (up the stairs behind).
        RoomCase{"PersonWhereTheCameraWants",
                 [](OrbitRoomTest& t) {
                     GameObject& partner = t.engine.createObject("Partner");
                     partner.addComponent<CharacterMotor>();
                     t.drawnPerson("partner body", {0, 1, -4}).gameObject().setParent(&partner);
                 }},
        // Someone just behind, with a wall pulling the camera in onto them.
        RoomCase{"PersonBehindAndAWallBeyond",
                 [](OrbitRoomTest& t) {
                     t.drawnPerson("partner body", {0, 0, -0.9f});
                     t.drawnBox("wall", {0, 1.5f, -2}, {10, 3, 0.2f});
                 }}),
    [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

// Out in the open the room changes nothing: the camera stands at its spot.
TEST_F(OrbitRoomTest, StandsAtItsSpotWhereThereIsRoom) {
    drawnBox("far wall", {0, 1.5f, -8}, {10, 3, 0.2f});
    orbit.snapToTarget();
    const Vec3 eye = cameraObject.transform().position();
    EXPECT_NEAR(eye.x, 0, 1e-4f);
    EXPECT_NEAR(eye.y, 2.6f, 1e-4f);
    EXPECT_NEAR(eye.z, -4, 1e-4f);
}

// Followed by its feet (its own object), a person is looked at at head
// height; anything else that is followed is looked at where it is.
TEST_F(OrbitRoomTest, AimsAtTheHeadOfAPersonFollowedByTheFeet) {
    avatar.addComponent<CharacterMotor>();
    orbit.setAimHeight(1.6f);
    GameObject& post = engine.createObject("post");
    post.transform().setPosition({20, 0, 0});
    struct Case {
        const char* name;
        Transform* target;
        Vec3 aimed;
    } cases[] = {{"the person's feet", &avatar.transform(), {0, 1.6f, 0}},
                 {"the person's look-at point", &head.transform(), {0, 1.6f, 0}},
                 {"a post", &post.transform(), {20, 0, 0}}};
    for (const Case& c : cases) {
        orbit.setTarget(c.target);
        orbit.setSmartFollowOrientation(c.target);
        orbit.snapToTarget();
        const Vec3 aim = orbit.aimPoint();
        EXPECT_NEAR(glm::length(aim - c.aimed), 0, 1e-4f) << c.name;
        const Vec3 eye = cameraObject.transform().position();
        EXPECT_NEAR(glm::length(eye - (c.aimed + Vec3(0, 1, -4))), 0, 1e-3f) << c.name << ": behind and above it";
        EXPECT_GT(glm::dot(cameraObject.transform().forward(), glm::normalize(c.aimed - eye)), 0.9999f)
            << c.name << ": looking at it";
    }
}

}  // namespace
}  // namespace bc
