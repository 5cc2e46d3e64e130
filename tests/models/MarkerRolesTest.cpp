// The route's markers drawn as generated models: each role of the marker
// table names a shape of the game scene and a model the generator wrote,
// and the model is an arrow that points along +Z.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/GameSceneFixture.h"
#include "models/ModelLoader.h"
#include "models/PropCast.h"
#include "platform/MeshRenderer.h"

namespace {

class MarkerRoles : public content_test::GameSceneTest {};

TEST_F(MarkerRoles, EachNamesAShapeOfTheGameSceneAndAGeneratedModel) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(3));  // the park's walk has the shared arrow beside the driving one
    for (const bc::models::PropRole& role : bc::models::markerRoles()) {
        SCOPED_TRACE(std::string(role.name));
        const bc::GameObject* shape = object(std::string(role.name));
        ASSERT_NE(shape, nullptr);
        EXPECT_NE(shape->getComponent<bc::MeshRenderer>(), nullptr);
        EXPECT_EQ(bc::models::propRoleFor(role.name), &role) << "taken by another family's table";
        std::string error;
        EXPECT_TRUE(bc::models::loadModel(std::string(BC_MODELS_DIR) + "/" + std::string(role.model) + ".glb", error)) << error;
    }
}

// Wider at its head than at its tail: the arrow shows which way is
// forward, not just a line to follow.
TEST(RouteArrow, IsWidestTowardsItsTip) {
    std::string error;
    const auto m = bc::models::loadModel(std::string(BC_MODELS_DIR) + "/route_arrow.glb", error);
    ASSERT_TRUE(m) << error;
    // Its back quarter and its front half, along the game's forward (+Z).
    float tailWidth = 0, headWidth = 0;
    for (const bc::models::MeshPart& part : m->parts)
        for (const bc::Vec3& v : part.positions) {
            if (v.z < -0.25f) tailWidth = std::max(tailWidth, std::abs(v.x) * 2);
            if (v.z > -0.05f) headWidth = std::max(headWidth, std::abs(v.x) * 2);
        }
    EXPECT_GT(headWidth, tailWidth * 1.8f);
    EXPECT_NEAR(m->size().z, 1.0f, 0.01f);
    EXPECT_NEAR(m->size().x, 1.0f, 0.01f);
}

}  // namespace
