// The one Euler triple `rot` answers for each rotation.
#include "SandboxDriver.h"

#include "driver/CanonicalEuler.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

using test::SandboxDriver;

// Yaw about the vertical, then pitch about the own x axis, then roll about the own z axis.
Quat yawPitchRoll(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), Vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), Vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), Vec3(0, 0, 1));
}

void expectTriple(const Vec3& got, const Vec3& expected, const std::string& what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], expected[i], 2e-4) << what << " axis " << i;
}

TEST(CanonicalEuler, EveryRotationReadsAsItsOneTripleInRange) {
    struct Case {
        Vec3 built;     // pitch, yaw, roll it was made of
        Vec3 expected;  // what rot answers
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{20, 90, 0}, {20, 90, 0}},  // a camera pitched 20 degrees, looking along +x
        {{20, 270, 0}, {20, 270, 0}},
        {{0, 120, 0}, {0, 120, 0}},
        {{0, 180, 0}, {0, 180, 0}},
        {{-35, 200, 10}, {-35, 200, 10}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 359.99999f, 0}, {0, 0, 0}},
        {{0, 45, 180}, {0, 45, 180}},
        {{0, 45, -180}, {0, 45, 180}},
        {{10, 30, -170}, {10, 30, -170}},
        {{80, 100, 5}, {80, 100, 5}},
        {{90, 100, 0}, {90, 100, 0}},      // straight down: no roll
        {{-90, 10, 30}, {-90, 40, 0}},     // straight up: the roll joins the yaw
        {{120, 0, 0}, {60, 180, 180}},     // past the vertical: the same rotation, tipped back
    };
    for (const Case& c : cases) {
        const std::string what = "built from " + std::to_string(c.built.x) + ", " + std::to_string(c.built.y) + ", " +
                                 std::to_string(c.built.z);
        const Quat q = yawPitchRoll(c.built.x, c.built.y, c.built.z);
        const Vec3 got = canonicalEuler(q);
        expectTriple(got, c.expected, what);
        EXPECT_GE(got.x, -90.0f);
        EXPECT_LE(got.x, 90.0f);
        EXPECT_GE(got.y, 0.0f);
        EXPECT_LT(got.y, 360.0f);
        EXPECT_GT(got.z, -180.0f);
        EXPECT_LE(got.z, 180.0f);
        // The triple names the same rotation.
        EXPECT_GT(std::abs(glm::dot(yawPitchRoll(got.x, got.y, got.z), q)), 0.99999f) << what;
    }
}

TEST(CanonicalEuler, AFullTurnOfYawKeepsThePitchExact) {
    for (int yaw = 0; yaw < 360; yaw += 5) {
        const Vec3 got = canonicalEuler(quatFromEuler({20, static_cast<float>(yaw), 0}));
        expectTriple(got, {20, static_cast<float>(yaw), 0}, "yaw " + std::to_string(yaw));
    }
}

TEST_F(SandboxDriver, RotAnswersTheCanonicalTriple) {
    GameObject* cube = engine().findAnyByName("Cube");
    ASSERT_NE(cube, nullptr);
    cube->transform().setRotation(quatFromEuler({20, 90, 0}));
    EXPECT_TRUE(jsonMatches(nlohmann::json::array({20, 90, 0}), value("rot #Cube"))) << value("rot #Cube");
    cube->transform().setRotation(quatFromEuler({0, 200, 0}));
    EXPECT_TRUE(jsonMatches(nlohmann::json::array({0, 200, 0}), value("rot #Cube"))) << value("rot #Cube");
}

}  // namespace
}  // namespace bc
