// The furniture and props: the models the roles name are in the catalogue
// and written, each has its real size, the turned copies face the way
// their names say, and only the furnishing editor's pieces take the
// scene's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "Catalogue.h"
#include "models/ModelLoader.h"
#include "models/PropCast.h"

namespace bc::models {
namespace {

const Model& loaded(const std::string& name) {
    static std::map<std::string, Model> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        std::string error;
        auto m = loadModel(std::string(BC_MODELS_DIR) + "/" + name + ".glb", error);
        EXPECT_TRUE(m) << name << ": " << error;
        it = cache.emplace(name, m ? *m : Model{}).first;
    }
    return it->second;
}

bool hasPaint(const Model& m) {
    return std::any_of(m.parts.begin(), m.parts.end(), [](const MeshPart& p) { return p.material == "paint"; });
}

TEST(FurnitureModels, EveryRoleNamesAModelOfTheCatalogue) {
    std::set<std::string> catalogue;
    for (const modelgen::Draft& d : modelgen::buildAllModels()) EXPECT_TRUE(catalogue.insert(d.name).second) << d.name << " twice";
    for (const PropRole& role : furnitureRoles()) {
        EXPECT_TRUE(catalogue.count(std::string(role.model))) << role.name << " -> " << role.model;
        EXPECT_FALSE(loaded(std::string(role.model)).parts.empty()) << role.model;
    }
}

// A name in two families' tables keeps only the first family's model:
// the other's is silently never drawn.
TEST(FurnitureModels, NoObjectHasARoleInAnotherFamily) {
    std::set<std::string_view> others;
    for (auto table : {buildingRoles(), cityRoles()})
        for (const PropRole& role : table) others.insert(role.name);
    std::set<std::string_view> ours;
    for (const PropRole& role : furnitureRoles()) {
        EXPECT_FALSE(others.count(role.name)) << role.name << " has a role in another family too";
        EXPECT_TRUE(ours.insert(role.name).second) << role.name << " twice";
    }
}

// Real sizes in metres (width x height x depth, as built facing +Z).
TEST(FurnitureModels, HaveTheirRealSize) {
    struct Case {
        const char* model;
        Vec3 size;
    };
    const Case cases[] = {
        {"sofa", {2.2f, 0.8f, 0.9f}},          {"armchair", {0.9f, 0.8f, 0.9f}},
        {"coffee_table", {1.2f, 0.5f, 0.8f}},  {"bookshelf", {1.4f, 2.0f, 0.4f}},
        {"bed", {1.9f, 1.0f, 2.15f}},          {"child_bed", {1.0f, 1.0f, 1.95f}},
        {"wardrobe", {1.5f, 2.0f, 0.6f}},      {"kitchen_counter", {3.0f, 1.1f, 0.62f}},
        {"fridge", {0.7f, 1.8f, 0.7f}},        {"tv", {1.42f, 1.31f, 0.45f}},
        {"dining_chair", {0.5f, 0.9f, 0.5f}},  {"dining_table", {1.6f, 0.75f, 1.0f}},
        {"kitchen_table", {1.2f, 0.75f, 1.2f}}, {"floor_lamp", {0.3f, 1.6f, 0.3f}},
        {"rug", {3.0f, 0.02f, 2.0f}},          {"office_desk", {2.0f, 1.25f, 1.0f}},
        {"park_bench", {1.8f, 0.84f, 0.49f}},  {"garden_bench", {1.6f, 0.84f, 0.48f}},
        {"fountain", {3.0f, 1.68f, 3.0f}},     {"playground_frame", {2.8f, 2.5f, 2.8f}},
        {"flower_bed", {4.0f, 0.55f, 2.0f}},   {"shrub", {1.2f, 1.6f, 1.15f}},
        {"trolley", {0.58f, 0.9f, 0.9f}},      {"shop_shelves", {8.0f, 2.0f, 0.8f}},
        {"checkout", {3.0f, 1.27f, 1.0f}},
        {"teacup", {0.08f, 0.09f, 0.072f}},    {"mobile_phone", {0.07f, 0.14f, 0.011f}},
        {"bank_card", {0.086f, 0.005f, 0.054f}}, {"moving_box", {0.6f, 0.5f, 0.6f}},
        {"family_photo", {0.4f, 0.3f, 0.034f}}, {"toolbox", {0.6f, 0.3f, 0.3f}},
        {"hammer", {0.3f, 0.05f, 0.08f}},      {"football", {0.4f, 0.4f, 0.4f}},
        {"suitcase", {0.455f, 0.735f, 0.255f}}, {"puddles", {3.1f, 0.008f, 2.47f}},
    };
    for (const Case& c : cases) {
        const Model& m = loaded(c.model);
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(m.size()[axis], c.size[axis], std::max(0.01f, c.size[axis] * 0.06f)) << c.model << " axis " << axis;
        EXPECT_NEAR(m.boundsMin.y, 0.0f, 0.005f) << c.model << " stands on the floor";
        // The origin in the middle of the footprint, where Native pieces stand.
        EXPECT_NEAR(m.boundsMin.x + m.boundsMax.x, 0.0f, std::max(0.01f, c.size.x * 0.2f)) << c.model;
        EXPECT_NEAR(m.boundsMin.z + m.boundsMax.z, 0.0f, std::max(0.01f, c.size.z * 0.2f)) << c.model;
    }
}

// A turned copy is its piece turned about the vertical, in the game's own
// axes: east takes the front (+Z) to +X, west to -X, south to -Z.
TEST(FurnitureModels, TurnedCopiesFaceTheWayTheirNamesSay) {
    const std::pair<const char*, Vec3 (*)(Vec3)> turns[] = {
        {"_facing_east", [](Vec3 v) { return Vec3(v.z, v.y, -v.x); }},
        {"_facing_south", [](Vec3 v) { return Vec3(-v.x, v.y, -v.z); }},
        {"_facing_west", [](Vec3 v) { return Vec3(-v.z, v.y, v.x); }},
    };
    int checked = 0;
    for (const modelgen::Draft& d : modelgen::buildAllModels())
        for (const auto& [suffix, turn] : turns) {
            const auto at = d.name.find(suffix);
            if (at == std::string::npos) continue;
            const Model& base = loaded(d.name.substr(0, at));
            const Model& turned = loaded(d.name);
            ASSERT_EQ(base.parts.size(), turned.parts.size()) << d.name;
            for (std::size_t p = 0; p < base.parts.size(); ++p)
                for (std::size_t v = 0; v < base.parts[p].positions.size(); v += 7) {
                    const Vec3 want = turn(base.parts[p].positions[v]), got = turned.parts[p].positions[v];
                    ASSERT_LT(glm::length(want - got), 1e-4f) << d.name << " part " << p << " vertex " << v;
                }
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

// As built, seats and beds have their back (the tall part) behind them and
// their front at +Z; the pieces that face a room depend on it.
TEST(FurnitureModels, SeatsAndBedsFaceForwardAsBuilt) {
    for (const char* name : {"sofa", "armchair", "bed", "child_bed", "dining_chair", "park_bench", "garden_bench"}) {
        const Model& m = loaded(name);
        const float high = m.boundsMax.y * 0.8f;
        float sum = 0;
        int count = 0;
        for (const MeshPart& part : m.parts)
            for (const Vec3& v : part.positions)
                if (v.y > high) sum += v.z, ++count;
        ASSERT_GT(count, 0) << name;
        EXPECT_LT(sum / count, 0.0f) << name << ": its back should be at -Z";
    }
}

// The editor's paints multiply the "paint" parts; any other piece with such
// parts would be tinted by the colour of the box it replaces.
TEST(FurnitureModels, OnlyTheFurnishingEditorsPiecesTakeTheScenesColour) {
    const std::set<std::string> painted = {"sofa", "sofa_facing_south", "armchair", "armchair_facing_south", "coffee_table",
                                           "bookshelf", "bookshelf_facing_east", "painted_bench"};
    std::set<std::string> furniture;
    for (const PropRole& role : furnitureRoles()) furniture.insert(std::string(role.model));
    for (const std::string& name : painted) furniture.insert(name);
    for (const std::string& name : furniture) EXPECT_EQ(hasPaint(loaded(name)), painted.count(name) > 0) << name;
}

}  // namespace
}  // namespace bc::models
