// Scene shapes with a prop role drawn as copies of their model, read
// without a window (nothing is uploaded).
#include <gtest/gtest.h>

#include <filesystem>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/ModelScene.h"
#include "desktop/PropFit.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/SpriteRenderer.h"

namespace bc::desktop {
namespace {

// Checks the placing of models over scene shapes, first as plain geometry and then in a running
// scene. The PropFit tests hand fitProp a shape's matrix and a model's bounds, and measure the
// copies it returns by their world bounds; roofCutAway is tried with camera positions alone. The
// PropModels tests build objects in an engine, call the scene's update, and then ask which objects
// are replaced and which copies are drawn. Those answers belong to the last update, so each change
// to an object is followed by another one.
void expectNear(Vec3 a, Vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// Box around all the copies. It starts inside out, so the first copy sets both corners; with no
// copies it stays inside out, and tests therefore check the count first.
Bounds unionOf(const std::vector<glm::mat4>& worlds, const Bounds& model) {
    Bounds u{Vec3(1e30f), Vec3(-1e30f)};
    for (const glm::mat4& w : worlds) {
        const Bounds b = worldBounds(w, model);
        u.lo = glm::min(u.lo, b.lo);
        u.hi = glm::max(u.hi, b.hi);
    }
    return u;
}

const Bounds kUnitBox = unitBounds(MeshRenderer::Shape::Box);
// A wall panel 3 m wide, 3 m tall, 0.2 m thick, standing on its origin.
const Bounds kPanel{{-1.5f, 0, -0.1f}, {1.5f, 3, 0.1f}};

// Scales first, then turns about the vertical, then moves, so the size is measured along the
// shape's own sides and the centre is not affected by the heading.
glm::mat4 boxAt(Vec3 centre, Vec3 size, float headingDegrees = 0) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
    m = glm::rotate(m, glm::radians(headingDegrees), Vec3(0, 1, 0));
    return glm::scale(m, size);
}

TEST(PropFit, BoxAndTileFillTheShapesBoxAndTilesKeepNearTheirOwnWidth) {
    struct Case {
        const char* what;
        models::Fit fit;
        Vec3 centre, size;
        std::size_t copies;
    };
    // The count follows from the panel's 3 m x 3 m face: 14 m takes five panels of 2.8 m, and the
    // 20 m x 12 m wall takes seven across and four up, which makes 28. The wall along Z also needs
    // its panels turned, since their wide side lies along X.
    const Case cases[] = {
        {"a wall box stretched", models::Fit::Box, {2, 1.5f, 4}, {14, 3, 0.2f}, 1},
        {"a 14 m wall along X", models::Fit::Tile, {0, 1.5f, 16}, {14, 3, 0.2f}, 5},
        {"a 12 m wall along Z", models::Fit::Tile, {-7, 1.5f, 10}, {0.2f, 3, 12}, 4},
        {"a 12 m tall wall, four storeys", models::Fit::Tile, {0, 6, 16}, {20, 12, 0.2f}, 28},
        {"a wall shorter than one panel", models::Fit::Tile, {0, 1, 0}, {1, 2, 0.1f}, 1},
    };
    for (const Case& c : cases) {
        std::vector<glm::mat4> out;
        fitProp(c.fit, boxAt(c.centre, c.size), kUnitBox, kPanel, out);
        ASSERT_EQ(out.size(), c.copies) << c.what;
        const Bounds u = unionOf(out, kPanel);
        expectNear(u.lo, c.centre - c.size * 0.5f, c.what);
        expectNear(u.hi, c.centre + c.size * 0.5f, c.what);
        // Tiles abut: their footprints add up to the wall's, with no overlap.
        float along = 0;
        for (const glm::mat4& w : out) {
            const Bounds b = worldBounds(w, kPanel);
            // This adds up volumes, for instance 14 x 3 x 0.2 = 8.4 for the first wall. The outer
            // box alone would not show a gap or an overlap between panels inside it.
            along += (b.hi.x - b.lo.x) * (b.hi.z - b.lo.z) * (b.hi.y - b.lo.y);
        }
        EXPECT_NEAR(along, c.size.x * c.size.y * c.size.z, 1e-2f) << c.what;
    }
}

// Along a wall of any length the 3 m panels keep their width within a
// tenth; where no count does, whole panels end with one cut short, at the
// wall's far end.
TEST(PropFit, TilesKeepTheirOwnSizeWithinATenthOrEndWithOneCutShort) {
    struct Case {
        float length;
        std::vector<float> widths;  // from the wall's -X end
    };
    // The 4 m wall shows why a rest is needed: one panel would be 33 % wide and two 33 % narrow,
    // so a whole one is followed by 1 m.
    const Case cases[] = {
        {9.0f, {3, 3, 3}},
        {6.5f, {3.25f, 3.25f}},             // two, 8 % wide
        {8.4f, {2.8f, 2.8f, 2.8f}},         // three, 7 % narrow
        {7.5f, {3, 3, 1.5f}},               // two would be 25 % wide, three 17 % narrow
        {10.0f, {3, 3, 3, 1}},              // three would be 11 % wide
        {4.0f, {3, 1}},
        {2.0f, {2}},                        // shorter than a panel: one, cut short
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.length) + " m wall";
        std::vector<glm::mat4> out;
        fitProp(models::Fit::Tile, boxAt({0, 1.5f, 0}, {c.length, 3, 0.2f}), kUnitBox, kPanel, out);
        ASSERT_EQ(out.size(), c.widths.size()) << what;
        // Where the next panel must begin. For 7.5 m the left edges are -3.75, -0.75 and 2.25, so
        // the order of the copies is checked along with their widths.
        float at = -c.length * 0.5f;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Bounds b = worldBounds(out[i], kPanel);
            EXPECT_NEAR(b.lo.x, at, 1e-3f) << what << ", panel " << i;
            EXPECT_NEAR(b.hi.x - b.lo.x, c.widths[i], 1e-3f) << what << ", panel " << i;
            EXPECT_NEAR(b.hi.y - b.lo.y, 3.0f, 1e-3f) << what << ", panel " << i << " keeps its height";
            at += c.widths[i];
        }
    }
}

TEST(PropFit, AFloorIsTiledAcrossBothLevelSidesAtItsOwnHeight) {
    // Boards 2 m square, 2 cm thick, over a 14 m x 12 m floor plane at y 0.
    const Bounds boards{{-1, 0, -1}, {1, 0.02f, 1}};
    std::vector<glm::mat4> out;
    // A plane is 10 m wide at scale 1, so 1.4 and 1.2 give 14 m x 12 m: seven boards by six, 42 in
    // all, with none stretched.
    fitProp(models::Fit::Tile, boxAt({0, 0, 10}, {1.4f, 1, 1.2f}), unitBounds(MeshRenderer::Shape::Plane), boards, out);
    ASSERT_EQ(out.size(), 42u);
    const Bounds u = unionOf(out, boards);
    expectNear(u.lo, {-7, 0, 4}, "the floor's boards");
    expectNear(u.hi, {7, 0.02f, 16}, "the floor's boards");
    for (const glm::mat4& w : out) {
        const Bounds b = worldBounds(w, boards);
        EXPECT_NEAR(b.hi.x - b.lo.x, 2.0f, 1e-3f);
        EXPECT_NEAR(b.hi.z - b.lo.z, 2.0f, 1e-3f);
    }
}

TEST(PropFit, NativeKeepsTheModelsSizeOnTheShapesBaseAndFlatShapesKeepTheirHeight) {
    const Bounds sofa{{-1, 0.1f, -0.45f}, {1, 0.9f, 0.45f}};
    std::vector<glm::mat4> out;
    // The sofa's lowest point is 0.1 above its origin and the box's base is at 0.4 - 0.4 = 0, so
    // the copy must come down by 0.1. The quarter turn swaps its sides: 2 m now runs along Z, and
    // it is not stretched to the box's 2.2 m.
    fitProp(models::Fit::Native, boxAt({5, 0.4f, 2}, {2.2f, 0.8f, 0.9f}, 90), kUnitBox, sofa, out);
    ASSERT_EQ(out.size(), 1u);
    Bounds b = worldBounds(out[0], sofa);
    expectNear(b.lo, {5 - 0.45f, 0, 2 - 1}, "native: turned, its lowest point on the floor");
    expectNear(b.hi, {5 + 0.45f, 0.8f, 2 + 1}, "native: its own size");

    // A roof model 1.5 m high over a flat plane 12 m x 10 m at y 3.
    const Bounds roof{{-2, 0, -2}, {2, 1.5f, 2}};
    out.clear();
    // The 4 m x 4 m roof is stretched 3 times along X and 2.5 times along Z. A plane has no height
    // to fill, so the roof keeps its own 1.5 m and reaches from 3 to 4.5.
    fitProp(models::Fit::Box, boxAt({0, 3, 10}, {1.2f, 1, 1}), unitBounds(MeshRenderer::Shape::Plane), roof, out);
    ASSERT_EQ(out.size(), 1u);
    b = worldBounds(out[0], roof);
    expectNear(b.lo, {-6, 3, 5}, "roof over a plane");
    expectNear(b.hi, {6, 4.5f, 15}, "roof over a plane");
}

TEST(PropFit, RoofIsLeftOutForACameraUnderItOrLookingDownThroughIt) {
    const Bounds roof{{-7, 3, 4}, {7, 4.5f, 16}};
    const Vec3 down = glm::normalize(Vec3(0, -1, 0.6f)), level(0, 0, 1);
    struct Case {
        const char* what;
        Vec3 eye, forward;
        bool cut;
    };
    // The steep view moves 0.6 m forward for each metre it drops. From z 2 it meets the roof's
    // top, 9.5 m below, at z 7.7, inside the roof's 4 to 16; from z -14 it reaches the ground at z
    // -5.6, short of the house. The eye at z 3.7 is 0.3 m outside the roof's edge and still counts
    // as under it.
    const Case cases[] = {
        {"in the living room", {-4, 1.6f, 10}, level, true},
        {"just outside the front wall", {0, 1.6f, 3.7f}, level, true},
        {"on the street looking at the house", {0, 1.8f, -6}, level, false},
        {"above the house looking down into it", {0, 14, 2}, down, true},
        {"above the garden looking down at the garden", {0, 14, -14}, down, false},
        {"above the house looking at the horizon", {0, 14, 10}, level, false},
    };
    for (const Case& c : cases) EXPECT_EQ(roofCutAway(roof, c.eye, c.forward), c.cut) << c.what;
}

// The scene side: which shapes a model replaces this frame.
class PropModels : public ::testing::Test {
protected:
    // The shapes made here differ in name, place and size alone; the name is what gives a shape
    // its role.
    GameObject& shape(const std::string& name, Vec3 at, Vec3 size) {
        GameObject& o = engine.createObject(name);
        o.transform().setLocalPosition(at);
        o.transform().setLocalScale(size);
        o.addComponent<MeshRenderer>().setShape(MeshRenderer::Shape::Box);
        return o;
    }
    // Counts over all batches, since copies of different models lie in different ones.
    std::size_t copies(const ModelScene& scene) {
        std::size_t n = 0;
        for (const StaticBatch& b : scene.statics()) n += b.instances.size();
        return n;
    }
    Engine engine;
};

TEST_F(PropModels, ARoledShapeIsDrawnAsItsModelAndOthersStayShapes) {
    ModelLibrary library(BC_MODELS_DIR, false);
    ModelScene scene(library);
    GameObject& wall = shape("A's back wall", {0, 1.5f, 16}, {14, 3, 0.2f});
    GameObject& split = shape("A's front wall west", {-4, 1.5f, 4}, {6, 3, 0.2f});
    GameObject& other = shape("a box without a role", {0, 0.5f, 0}, {1, 1, 1});
    scene.update(engine, 0.016f);
    EXPECT_TRUE(scene.replaces(wall));
    EXPECT_TRUE(scene.replaces(split)) << "a role for every piece of a split wall";
    EXPECT_FALSE(scene.replaces(other));
    ASSERT_EQ(scene.statics().size(), 1u) << "both walls are copies of one model: one batch";
    Bounds u{Vec3(1e30f), Vec3(-1e30f)};
    for (const StaticInstance& s : scene.statics()[0].instances) {
        // Skips the front wall's panels, which share the batch but stand at z 4, so that the box
        // measured is the back wall's.
        if (s.bounds.lo.z < 10) continue;
        u.lo = glm::min(u.lo, s.bounds.lo);
        u.hi = glm::max(u.hi, s.bounds.hi);
    }
    expectNear(u.lo, {-7, 0, 15.9f}, "the back wall's panels fill its box");
    expectNear(u.hi, {7, 3, 16.1f}, "the back wall's panels fill its box");

    // Moved and repainted, the copies follow.
    wall.transform().setLocalPosition({0, 1.5f, 20});
    wall.getComponent<MeshRenderer>()->setMaterial(std::make_shared<Material>("repainted", Color{1, 0, 0, 1}));
    scene.update(engine, 0.016f);
    bool moved = false, repainted = false;
    for (const StaticInstance& s : scene.statics()[0].instances) {
        moved = moved || (s.bounds.lo.z > 19.8f && s.bounds.hi.z < 20.2f);
        // The place is tested together with the colour, so that red on the other wall's panels
        // would not pass.
        repainted = repainted || (s.bounds.lo.z > 19.8f && s.paint.r > 0.99f && s.paint.g < 0.01f);
    }
    EXPECT_TRUE(moved) << "a moved wall's panels move with it";
    EXPECT_TRUE(repainted) << "a repainted shape repaints its copies";

    // Two ways of hiding: the whole object switched off, and just its mesh. The count of zero
    // below covers both walls.
    wall.setActive(false);
    split.getComponent<MeshRenderer>()->setEnabled(false);
    // Read ahead of the update, for the failure message alone.
    const std::size_t before = copies(scene);
    scene.update(engine, 0.016f);
    EXPECT_FALSE(scene.replaces(wall));
    EXPECT_EQ(copies(scene), 0u) << "an inactive or hidden shape draws no model (" << before << " before)";
}

TEST_F(PropModels, AMissingModelLeavesTheShapeDrawn) {
    const std::filesystem::path empty = std::filesystem::temp_directory_path() / "bc-no-models";
    std::filesystem::create_directories(empty);
    ModelLibrary library(empty.string(), false);
    ModelScene scene(library);
    // The same name and size had a model in the test above, so here the empty folder is what keeps
    // the shape drawn.
    GameObject& wall = shape("A's back wall", {0, 1.5f, 16}, {14, 3, 0.2f});
    scene.update(engine, 0.016f);
    EXPECT_FALSE(scene.replaces(wall));
    EXPECT_EQ(copies(scene), 0u);
}

TEST_F(PropModels, APictureWithARoleStandsAsItsModelOnlyWhileItShows) {
    ModelLibrary library(BC_MODELS_DIR, false);
    ModelScene scene(library);
    // A place of stage 1: its picture switched on once the flower pot is back.
    GameObject& place = engine.createObject("storm place 0");
    place.transform().setLocalPosition({-2, 0, 3});
    auto& picture = place.addComponent<SpriteRenderer>();
    // Hidden before the first update, so the scene meets the object while there is nothing to show
    // for it.
    picture.setEnabled(false);
    GameObject& plain = engine.createObject("a picture without a role");
    plain.addComponent<SpriteRenderer>();
    scene.update(engine, 0.016f);
    EXPECT_EQ(copies(scene), 0u) << "not placed yet";
    EXPECT_FALSE(scene.replaces(place));

    picture.setEnabled(true);
    scene.update(engine, 0.016f);
    EXPECT_TRUE(scene.replaces(place)) << "the model, not a flat picture";
    EXPECT_FALSE(scene.replaces(plain));
    // The picture without a role adds no copy, so the one measured below is the pot's.
    ASSERT_EQ(copies(scene), 1u);
    for (const StaticBatch& b : scene.statics())
        for (const StaticInstance& s : b.instances) {
            EXPECT_NEAR(s.bounds.lo.y, 0, 1e-3f) << "standing on the ground";
            // The middle may be 0.2 m off, as a model need not be exactly centred on its own
            // origin.
            EXPECT_NEAR((s.bounds.lo.x + s.bounds.hi.x) / 2, -2, 0.2f);
            EXPECT_NEAR((s.bounds.lo.z + s.bounds.hi.z) / 2, 3, 0.2f);
            EXPECT_GT(s.bounds.hi.y, 0.2f) << "a pot's own height, not flattened";
        }
}

}  // namespace
}  // namespace bc::desktop
