// The balls of the game scene stand on the ground: physics rests a body's
// origin on the ground plane and the ball play steers that origin, so the
// drawn sphere and the solid box the feet touch must stand on it rather
// than be centred on it.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "platform/physics/Collider.h"
#include "platform/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"

namespace content_test {
namespace {

constexpr float kGround = 0;       // the plane rigid bodies rest on
constexpr float kTolerance = 0.01f;

struct BallCase {
    const char* test;
    int stage;
    const char* ball;
};

class BallsOnTheGround : public GameSceneTest, public ::testing::WithParamInterface<BallCase> {};

TEST_P(BallsOnTheGround, TheSphereRestsOnTheGroundOverTheBodyThroughPlay) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(GetParam().stage)) << lastLog();
    bc::GameObject* ball = object(GetParam().ball);
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(ball->getComponent<bc::Rigidbody>(), nullptr) << "the ball is the body";
    bc::MeshRenderer* sphere = ball->getComponentInChildren<bc::MeshRenderer>(true);
    ASSERT_NE(sphere, nullptr);
    ASSERT_EQ(sphere->shape(), bc::MeshRenderer::Shape::Sphere);
    bc::Collider* box = ball->getComponentInChildren<bc::Collider>(true);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(box->isTrigger()) << "a solid collider for the feet";

    // Three seconds of play: the playground ball rolls and may hop off a
    // child's foot; the sphere and the box ride on the body either way.
    int grounded = 0;
    for (int frame = 0; frame < 3 * 60; ++frame) {
        engine.step();
        const bc::Vec3 body = ball->transform().position();
        const bc::Vec3 centre = sphere->transform().position();
        const float bottom = centre.y - 0.5f * sphere->transform().lossyScale().y;
        ASSERT_GE(body.y, kGround - kTolerance) << "frame " << frame;
        ASSERT_NEAR(bottom, body.y, kTolerance) << "frame " << frame << ": the sphere stands on the body's origin";
        ASSERT_NEAR(box->bounds().min.y, body.y, kTolerance) << "frame " << frame << ": so does the box the feet touch";
        ASSERT_NEAR(centre.x, body.x, 1e-4f) << "frame " << frame << ": drawn where the scripts move it";
        ASSERT_NEAR(centre.z, body.z, 1e-4f) << "frame " << frame;
        if (body.y > kGround + kTolerance) continue;
        ++grounded;
        ASSERT_NEAR(bottom, kGround, kTolerance) << "frame " << frame << ": resting on the ground";
    }
    EXPECT_GT(grounded, 60) << "the ball spends most of its time on the ground";
}

INSTANTIATE_TEST_SUITE_P(EveryBall, BallsOnTheGround,
                         ::testing::Values(BallCase{"OnTheRoad", 0, "the ball on the road"},
                                           BallCase{"OnThePlayground", 9, "the playground ball"}),
                         [](const auto& info) { return std::string(info.param.test); });

}  // namespace
}  // namespace content_test
