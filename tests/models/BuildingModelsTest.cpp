// The buildings' models against the game scene's shapes they are drawn
// for: each exists, stands on the ground, and is drawn near its own size
// (a box stretched, a panel tiled, a piece at its size), so a wall the
// layout moves or resizes shows when its model no longer fits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/MainSceneBuilder.h"
#include "models/ModelLoader.h"
#include "models/PropCast.h"
#include "platform/Engine.h"
#include "platform/MeshRenderer.h"

namespace bc::models {
namespace {

const Model& building(const std::string& name) {
    static std::map<std::string, Model> loaded;
    auto it = loaded.find(name);
    if (it != loaded.end()) return it->second;
    std::string error;
    auto m = loadModel(std::string(BC_MODELS_DIR) + "/" + name + ".glb", error);
    EXPECT_TRUE(m) << error;
    return loaded.emplace(name, m ? *m : Model{}).first->second;
}

// How far a copy of the model is stretched on each axis (1: its own size;
// 0 where the shape is flat and the model keeps its size).
Vec3 stretch(const PropRole& role, const MeshRenderer& shape, const Model& m) {
    const bool plane = shape.shape() == MeshRenderer::Shape::Plane;
    Vec3 size = glm::abs(shape.transform().lossyScale()) * (plane ? 10.0f : 1.0f);
    if (plane) size.y = 0;
    Vec3 own = m.size();
    if (role.fit == Fit::Native) return {1, 1, 1};
    const int axis = size.x >= size.z ? 0 : 2;
    if (role.fit == Fit::Tile && axis == 2) std::swap(own.x, own.z);  // the panel is turned along Z
    Vec3 s(0.0f);
    for (int a = 0; a < 3; ++a) {
        if (size[a] < 1e-3f || own[a] < 1e-3f) continue;
        const bool tiled = role.fit == Fit::Tile && (a == axis || (a == 1 && size.y > 0) || (size.y == 0 && a == 2 - axis));
        const float copies = tiled ? std::max(1.0f, std::round(size[a] / own[a])) : 1.0f;
        s[a] = size[a] / copies / own[a];
    }
    return s;
}

class BuildingModels : public ::testing::Test {
protected:
    void SetUp() override {
        engine.settings().setInt("Quest", 2);
        engine.scenes().registerScene("MainScene", [](Engine& e) { content::MainSceneBuilder(e).build(); });
        ASSERT_TRUE(engine.loadSceneNow("MainScene"));
    }
    Engine engine;
};

TEST_F(BuildingModels, EveryBuildingShapeOfTheSceneHasItsModelNearItsOwnSize) {
    std::set<std::string_view> seen;
    for (const MeshRenderer* r : engine.findObjectsOfType<MeshRenderer>(true)) {
        const PropRole* role = propRoleFor(r->gameObject().name());
        if (!role) continue;
        bool ours = false;
        for (const PropRole& b : buildingRoles()) ours = ours || &b == role;
        if (!ours) continue;
        seen.insert(role->name);
        const Model& m = building(std::string(role->model));
        const std::string what = r->gameObject().name() + " as " + std::string(role->model);
        EXPECT_NEAR(m.boundsMin.y, 0.0f, 0.06f) << what << " stands on its base";
        const Vec3 s = stretch(*role, *r, m);
        for (int a = 0; a < 3; ++a) {
            // A roof spans its house whatever its plan; its height is its own.
            if (s[a] == 0 || (role->cutAway && a != 1)) continue;
            // Walls' and pieces' thickness may differ more: a panel is made
            // 0.2 m thick and serves 0.1 m inner walls too.
            const float low = a == 1 || role->fit == Fit::Box ? 0.7f : 0.45f;
            EXPECT_GE(s[a], role->fit == Fit::Tile && a != 1 ? low : 0.45f) << what << " squeezed on axis " << a;
            EXPECT_LE(s[a], 1.45f) << what << " stretched on axis " << a;
        }
    }
    // Every role of the table for one object names something the scene
    // has (a role for the pieces of a wall may wait for its wall).
    for (const PropRole& b : buildingRoles())
        if (!b.name.ends_with('*')) {
            EXPECT_TRUE(seen.count(b.name)) << b.name << " matches no shape of the game scene";
        }
}

TEST(BuildingModelSizes, PanelsAreAStoreyAndDoorsAndFittingsTheirRealSize) {
    // Width (across the front) and height, in metres.
    struct Case {
        const char* model;
        float width, height;
    };
    const Case cases[] = {
        // A storey of a house or the office block: a 3 m bay of wall, 3 m high.
        {"wall_old", 3, 3}, {"wall_house", 3, 3}, {"wall_cottage", 3, 3}, {"wall_inner", 3, 3},
        {"wall_inner_old", 3, 3}, {"wall_office", 3, 3}, {"wall_office_front", 3, 3},
        // The shopping centre's storey is 4 m.
        {"wall_shop", 4, 4}, {"wall_shop_front", 4, 4},
        // The doors the story opens: C's entrance and E's sliding front.
        {"door_glass", 2, 2.4f}, {"door_sliding", 3, 2.6f},
        {"lift_car", 1.6f, 2.4f}, {"lift_shaft", 1, 12}, {"cash_machine", 0.8f, 1.8f},
        {"reception_desk", 2.5f, 1}, {"hospital_tower", 10, 30}, {"apartment_block", 12, 18},
    };
    for (const Case& c : cases) {
        const Model& m = building(c.model);
        // Frames, sills and eaves reach a little past the bay.
        EXPECT_NEAR(m.size().x, c.width, std::max(0.08f, c.width * 0.03f)) << c.model;
        EXPECT_NEAR(m.size().y, c.height, std::max(0.08f, c.height * 0.03f)) << c.model;
    }
    // A grown-up walks upright through the doors: at least 2.1 m by 0.9 m.
    for (const char* door : {"door_glass", "door_sliding"}) {
        EXPECT_GE(building(door).size().y, 2.1f) << door;
        EXPECT_GE(building(door).size().x, 0.9f) << door;
    }
}

}  // namespace
}  // namespace bc::models
