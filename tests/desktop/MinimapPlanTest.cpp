// What the minimap draws of a scene: its ground in its own colours, its
// walls and buildings as blocks with a dark rim, and nothing of the people
// and the things in the rooms.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/MinimapPlan.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

namespace bc::desktop {
namespace {

// Checks how shapes are chosen for the minimap and what is then drawn for them. The first test
// gives planRole one shape, world matrix and colour at a time and compares the role it returns.
// The fixture's test builds a small scene in a real engine, lets collectPlan turn it into a list
// of draw items, and reads colours and sizes back from that list. Its order counts: ground first,
// then a wall's rim, then the wall itself.
glm::mat4 placed(Vec3 at, Vec3 scale, float pitch = 0) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(pitch), Vec3(1, 0, 0));
    return glm::scale(m, scale);
}

TEST(MinimapPlan, CountsGroundAndBuildingsByTheBoxTheyFill) {
    const glm::vec4 solid{0.5f, 0.5f, 0.5f, 1}, glass{0.6f, 0.8f, 0.9f, 0.5f};
    struct Case {
        const char* what;
        Shape shape;
        glm::mat4 world;
        glm::vec4 colour;
        PlanRole role;
    };
    // Several cases differ from a neighbour in one respect that decides the role. The kerb stone
    // has the pavement's height but covers 0.5 m x 0.3 m instead of 10 m x 2 m, the glass front is
    // as tall as the wall but half transparent, and the sign is a plane whose 90 degree pitch
    // stands it upright.
    const Case cases[] = {
        {"a road", Shape::Plane, placed({0, 0.015f, 0}, {10, 1, 0.6f}), solid, PlanRole::Ground},
        {"a sign stood on its edge", Shape::Plane, placed({0, 1, 0}, {0.1f, 1, 0.1f}, 90), solid, PlanRole::None},
        {"a wall", Shape::Box, placed({0, 1.35f, 0}, {0.2f, 2.7f, 5}), solid, PlanRole::Building},
        {"a tower", Shape::Box, placed({0, 15, 0}, {10, 30, 10}), solid, PlanRole::Building},
        {"a table", Shape::Box, placed({0, 0.4f, 0}, {1, 0.8f, 1}), solid, PlanRole::None},
        {"a roof slab up high", Shape::Box, placed({0, 2.8f, 0}, {8, 0.2f, 8}), solid, PlanRole::None},
        {"a pavement", Shape::Box, placed({0, 0.07f, 0}, {10, 0.15f, 2}), solid, PlanRole::Ground},
        {"a kerb stone", Shape::Box, placed({0, 0.07f, 0}, {0.5f, 0.15f, 0.3f}), solid, PlanRole::None},
        {"a glass front", Shape::Box, placed({0, 1.35f, 0}, {0.1f, 2.7f, 4}), glass, PlanRole::None},
        {"a person", Shape::Capsule, placed({0, 0.9f, 0}, {0.6f, 0.9f, 0.6f}), solid, PlanRole::None},
    };
    for (const Case& c : cases) EXPECT_EQ(planRole(c.shape, c.world, c.colour), c.role) << c.what;
}

class PlanOfAScene : public ::testing::Test {
protected:
    // Returns the new object so that a test can go on changing it, as the switched-off building
    // does.
    GameObject& shape(const char* name, MeshRenderer::Shape kind, Vec3 at, Vec3 scale, Color colour) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.transform().setLocalScale(scale);
        auto& mesh = o.addComponent<MeshRenderer>();
        mesh.setShape(kind);
        mesh.setMaterial(std::make_shared<Material>(name, colour));
        return o;
    }
    Engine engine;
};

TEST_F(PlanOfAScene, DrawsGroundAsItIsAndThinWallsWidenedOverADarkRim) {
    shape("lawn", MeshRenderer::Shape::Plane, {0, 0, 0}, {4, 1, 4}, {0.3f, 0.6f, 0.3f, 1});
    shape("wall", MeshRenderer::Shape::Box, {5, 1.35f, 0}, {0.2f, 2.7f, 6}, {0.9f, 0.87f, 0.8f, 1});
    shape("sofa", MeshRenderer::Shape::Box, {1, 0.4f, 1}, {2, 0.8f, 1}, {0.4f, 0.2f, 0.2f, 1});
    // Large and tall enough to count as a building, so its absence from the plan comes from being
    // inactive.
    shape("moved out", MeshRenderer::Shape::Box, {-5, 1.35f, 0}, {4, 2.7f, 4}, {1, 1, 1, 1}).setActive(false);

    std::vector<DrawItem> plan;
    collectPlan(engine, plan);
    ASSERT_EQ(plan.size(), 3u) << "the lawn, the wall's rim and the wall";
    EXPECT_EQ(plan[0].shape, Shape::Plane);
    EXPECT_EQ(plan[0].color, glm::vec4(0.3f, 0.6f, 0.3f, 1));
    const DrawItem& rim = plan[1];
    const DrawItem& wall = plan[2];
    EXPECT_EQ(rim.color, kMapRim);
    EXPECT_EQ(wall.color, glm::vec4(0.9f, 0.87f, 0.8f, 1));
    // The length of a matrix column is the shape's size along that axis, whatever its turn: column
    // 0 is the wall's thickness, 0.2 m in the scene, and column 2 its length of 6 m.
    const float wallAcross = glm::length(Vec3(wall.model[0])), rimAcross = glm::length(Vec3(rim.model[0]));
    EXPECT_GE(wallAcross, 1.0f) << "a 20 cm wall shows at the map's scale";
    EXPECT_GT(rimAcross, wallAcross);
    EXPECT_GT(glm::length(Vec3(rim.model[2])), glm::length(Vec3(wall.model[2])));
    EXPECT_NEAR(glm::length(Vec3(wall.model[2])), 6.0f, 1e-4f) << "its length stays";
    EXPECT_LT(rim.model[3].y, wall.model[3].y + glm::length(Vec3(wall.model[1])) / 2) << "the rim lies under the wall's top";
}

}  // namespace
}  // namespace bc::desktop
