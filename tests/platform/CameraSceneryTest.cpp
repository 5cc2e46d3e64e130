// What the orbit camera keeps clear of: the drawn boxes near the look-at
// point, found through a grid but listed in the order they were gathered,
// kept up with as they move, hide or go; and the people drawn round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/CameraScenery.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

namespace bc {
namespace {

class CameraSceneryTest : public ::testing::Test {
public:
    Engine engine;
    CameraScenery scenery;

    MeshRenderer& drawn(const std::string& name, Vec3 at, MeshRenderer::Shape shape = MeshRenderer::Shape::Box) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.setShape(shape);
        return r;
    }
    std::vector<std::string> nearNames(Vec3 origin = Vec3(0), float radius = 4) {
        std::vector<std::string> names;
        for (const CameraScenery::Box* b : scenery.near(engine, origin, radius))
            names.push_back(b->renderer->gameObject().name());
        return names;
    }
    std::vector<std::string> liveNames(Vec3 origin, float radius) {
        scenery.beginPass();
        std::vector<std::string> names;
        for (const CameraScenery::Live& l : scenery.live(engine, origin, radius))
            names.push_back(l.box->renderer->gameObject().name() + (l.solid ? "" : " (see-through)"));
        return names;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step();
    }
};

// Boxes spread over many cells of the grid, made in an order no cell walk
// follows: the near list is in the order they were made.
TEST_F(CameraSceneryTest, the_near_list_holds_the_boxes_within_reach_in_the_order_they_were_made) {
    const struct {
        const char* name;
        Vec3 at;
    } boxes[] = {{"north", {0, 0, 9}}, {"far east", {40, 0, 0}}, {"west", {-11, 0, 1}},
                 {"south", {0, 0, -13}}, {"far up the road", {0, 0, 60}}, {"here", {0.5f, 0, 0}},
                 {"north east", {7, 2, 7}}};
    for (const auto& b : boxes) drawn(b.name, b.at);
    EXPECT_EQ(nearNames(), (std::vector<std::string>{"north", "west", "south", "here", "north east"}));
}

TEST_F(CameraSceneryTest, a_box_that_moved_near_is_listed_and_one_destroyed_is_not_once_the_list_is_taken_again) {
    MeshRenderer& comer = drawn("comer", {50, 0, 50});
    MeshRenderer& goer = drawn("goer", {1, 0, 1});
    drawn("stayer", {2, 0, 0});
    EXPECT_EQ(nearNames(), (std::vector<std::string>{"goer", "stayer"}));

    comer.transform().setPosition({-3, 0, 0});
    frames(9);  // the list is taken again every few frames
    EXPECT_EQ(nearNames(), (std::vector<std::string>{"comer", "goer", "stayer"}));

    engine.destroy(&goer.gameObject());
    frames(9);
    EXPECT_EQ(nearNames(), (std::vector<std::string>{"comer", "stayer"}));
}

TEST_F(CameraSceneryTest, a_pass_sees_only_boxes_drawn_now_within_its_reach_and_tells_see_through_ones) {
    drawn("wall", {0, 0, 3});
    MeshRenderer& hidden = drawn("hidden", {0, 0, 2});
    hidden.setEnabled(false);
    drawn("glass", {1, 0, 2}).setMaterial(std::make_shared<Material>("Glass", Color{1, 1, 1, 0.4f}));
    drawn("beyond reach", {0, 0, 11});
    EXPECT_EQ(liveNames(Vec3(0), 4), (std::vector<std::string>{"wall", "glass (see-through)"}));

    hidden.setEnabled(true);
    EXPECT_EQ(liveNames(Vec3(0), 4), (std::vector<std::string>{"wall", "hidden", "glass (see-through)"}));
}

TEST_F(CameraSceneryTest, the_people_are_those_shown_where_they_stand_this_frame) {
    MeshRenderer& walker = drawn("walker", {0, 0.9f, 0}, MeshRenderer::Shape::Capsule);
    MeshRenderer& away = drawn("away", {3, 0.9f, 0}, MeshRenderer::Shape::Capsule);
    away.gameObject().setActive(false);
    scenery.near(engine, Vec3(0), 4);
    ASSERT_EQ(scenery.people().size(), 1u);
    EXPECT_NEAR(scenery.people()[0].a.x, 0, 1e-5f);

    walker.transform().setPosition({2, 0.9f, 0});
    away.gameObject().setActive(true);
    frames(1);
    scenery.near(engine, Vec3(0), 4);
    ASSERT_EQ(scenery.people().size(), 2u);
    EXPECT_NEAR(scenery.people()[0].a.x, 2, 1e-5f) << "the walker where it stands now";
    EXPECT_NEAR(scenery.people()[1].a.x, 3, 1e-5f);
}

}  // namespace
}  // namespace bc
