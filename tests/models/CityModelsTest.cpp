// The city's generated models, read back as the window reads them: each is
// its real size and stands on the ground, and every scene shape the city
// table casts is built by the game scene and finds its model.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/MeshRenderer.h"

#include "content/GameSceneFixture.h"
#include "models/ModelLoader.h"
#include "models/PropCast.h"

namespace bc::models {
namespace {

std::optional<Model> loadCityModel(std::string_view name, std::string& error) {
    return loadModel(std::string(BC_MODELS_DIR) + "/" + std::string(name) + ".glb", error);
}

struct RealSize {
    const char* model;
    Vec3 size;  // metres: across (x), up (y), along (z)
    float slack;
};

// What each reads as at real size. Tiled pieces (markings, pavement,
// bays, hedge) are one repeat of their pattern along x.
const RealSize kSizes[] = {
    {"city_lane_lines", {5, 0.01f, 5.6f}, 0.02f},       // a 3 m dash between metre gaps; lanes 2.8 m
    {"city_zebra_crossing", {3, 0.01f, 5.5f}, 0.02f},   // six half-metre bars across the road
    {"city_junction_arm", {4.6f, 0.01f, 5.6f}, 0.02f},  // a zebra, a stop line and the centre line's end
    {"city_pavement", {10, 0.03f, 2}, 0.02f},           // metre slabs
    {"city_pavement_slab", {1, 0.03f, 2}, 0.02f},       // the one that finishes a stretch
    {"city_kerb", {4.985f, 0.12f, 0.2f}, 0.01f},        // metre stones of a 12 cm kerb
    {"city_kerb_stone", {0.985f, 0.12f, 0.2f}, 0.01f},
    {"city_parking_bay", {2.5f, 0.1f, 5}, 0.02f},       // one car's bay
    {"city_parking_board", {1.2f, 0.8f, 0.1f}, 0.02f},  // the board the stages hang at 2.5 m
    {"city_sign_post", {0.12f, 2.5f, 0.12f}, 0.02f},
    {"city_lamp", {0.36f, 5.4f, 1.6f}, 0.1f},
    {"city_bin", {0.5f, 0.92f, 0.5f}, 0.05f},
    {"city_van_stop_sign", {0.64f, 2.67f, 0.1f}, 0.05f},
    {"city_tree", {3.6f, 5.5f, 3.4f}, 0.2f},
    {"city_tree_cone", {2.6f, 6, 2.6f}, 0.1f},
    {"city_hedge", {4, 1.1f, 0.8f}, 0.05f},
    {"city_bush", {1.2f, 1.0f, 1.2f}, 0.1f},
    {"city_pond", {8.8f, 1.05f, 8.6f}, 0.1f},
    {"city_parked_car_silver", {1.8f, 1.4f, 4.2f}, 0.25f},  // the family cars' sizes
    {"city_parked_car_orange", {1.8f, 1.4f, 4.2f}, 0.25f},
    {"city_parked_car_teal", {1.9f, 1.5f, 4.6f}, 0.25f},
    {"city_parked_car_plum", {1.9f, 1.5f, 4.6f}, 0.25f},
    {"city_ice_cream_van", {2.4f, 3.4f, 4.55f}, 0.08f},   // a van with a cone on its roof
};

TEST(CityModels, EachHasItsRealSizeAndStandsOnTheGround) {
    for (const RealSize& c : kSizes) {
        std::string error;
        const auto m = loadCityModel(c.model, error);
        ASSERT_TRUE(m) << c.model << ": " << error;
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(m->size()[axis], c.size[axis], c.slack) << c.model << " on axis " << "xyz"[axis];
        EXPECT_NEAR(m->boundsMin.y, 0.0f, 0.005f) << c.model << " stands on the ground";
        EXPECT_TRUE(m->clips.empty()) << c.model << " is a still model";
    }
}

// A tiled piece is laid along its x: it must be centred on its origin, or
// the copies would leave gaps and overlaps along the road.
TEST(CityModels, TiledPiecesAreCentredSoTheirCopiesMeet) {
    for (const char* tiled : {"city_lane_lines", "city_pavement", "city_pavement_slab", "city_kerb", "city_kerb_stone",
                              "city_parking_bay", "city_hedge"}) {
        std::string error;
        const auto m = loadCityModel(tiled, error);
        ASSERT_TRUE(m) << tiled << ": " << error;
        EXPECT_NEAR(m->boundsMin.x, -m->boundsMax.x, 0.01f) << tiled;
    }
}

TEST(CityModels, EveryCityRoleNamesAModelThatIsBuilt) {
    ASSERT_FALSE(cityRoles().empty());
    for (const PropRole& role : cityRoles()) {
        std::string error;
        EXPECT_TRUE(loadCityModel(role.model, error)) << role.name << " is cast as " << role.model << ": " << error;
    }
}

class CityRolesInTheScene : public content_test::GameSceneTest {};

// Stage 3 holds the van; the city and the places are built in every stage.
TEST_F(CityRolesInTheScene, EveryShapeTheCityCastsIsBuilt) {
    ASSERT_TRUE(loadStage(3)) << lastLog();
    for (const PropRole& role : cityRoles()) {
        const bool beginning = role.name.ends_with('*');
        const std::string_view name = beginning ? role.name.substr(0, role.name.size() - 1) : role.name;
        bool built = false;
        for (const GameObject* o : engine.objects()) built |= beginning ? o->name().starts_with(name) : o->name() == name;
        EXPECT_TRUE(built) << role.name << " is cast as " << role.model << " but not built";
    }
}

// The length of a shape along its longer level side, in metres.
float levelLength(const GameObject& o) {
    const MeshRenderer* mesh = o.getComponent<MeshRenderer>();
    const float half = mesh->shape() == MeshRenderer::Shape::Plane ? 5.0f : 0.5f;
    const Vec3 along = o.transform().transformPoint({half, 0, 0}) - o.transform().transformPoint({-half, 0, 0});
    const Vec3 across = o.transform().transformPoint({0, 0, half}) - o.transform().transformPoint({0, 0, -half});
    return std::max(glm::length(along), glm::length(across));
}

// The window lays as many copies of a tiled model as come nearest to its
// own size. The city lays its pavements, kerbs, markings and hedges so
// that this stretches no copy by more than a few percent; a stretch shorter
// than two copies may instead end with one cut short.
TEST_F(CityRolesInTheScene, TiledPiecesOfTheStreetKeepTheirOwnSize) {
    ASSERT_TRUE(loadStage(3)) << lastLog();
    std::map<std::string_view, float> worst;  // by model
    int tiled = 0;
    for (const GameObject* o : engine.objects()) {
        const PropRole* role = propRoleFor(o->name());
        if (!role || role->fit != Fit::Tile || !o->getComponent<MeshRenderer>() || !role->model.starts_with("city_")) continue;
        std::string error;
        const auto m = loadCityModel(role->model, error);
        ASSERT_TRUE(m) << role->model << ": " << error;
        const float own = m->size().x, length = levelLength(*o);
        const float copies = std::max(1.0f, std::round(length / own));
        const float stretch = std::abs(length / (copies * own) - 1);
        ++tiled;
        if (length < 2 * own) continue;  // one or two, the last cut short
        EXPECT_LE(stretch, 0.051f) << o->name() << ", " << length << " m of " << role->model;
        worst[role->model] = std::max(worst[role->model], stretch);
    }
    EXPECT_GT(tiled, 100);
    for (const auto& [model, stretch] : worst) std::printf("%s: stretched %.1f %% at most\n", std::string(model).c_str(), stretch * 100);
}

}  // namespace
}  // namespace bc::models
