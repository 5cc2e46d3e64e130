#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClickProbe.h"
#include "platform/physics/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/TouchSelection.h"

namespace bc {
namespace {

using Lines = std::vector<std::string>;

// A camera looking along +Z at two selectable pieces: a near one on the
// left half of the view, a far one right behind it and one on the right.
class TouchSelectionTest : public ::testing::Test {
protected:
    Engine engine;
    ClickProbe& probe = engine.createObject("BoarderHandle").addComponent<ClickProbe>();

    void SetUp() override { engine.createObject("RigCamera").addComponent<Camera>(); }

    TouchSelection& piece(const std::string& name, Vec3 at, int number) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        GameObject& body = engine.createObject("Body", &o);  // the collider sits on a child
        body.addComponent<BoxCollider>();
        auto& s = o.addComponent<TouchSelection>();
        s.bind(probe, "Pick", number);
        return s;
    }
};

TEST_F(TouchSelectionTest, TouchRunsTheSelectionOfTheNearestPieceUnderIt) {
    TouchSelection& sofa = piece("Sofa", {-2, 0, 6}, 0);
    piece("Shelf", {-4, 0, 12}, 1);  // behind the sofa on the same ray
    TouchSelection& lamp = piece("Lamp", {2, 0, 6}, 2);

    const Vec2 left{640 - 195, 360}, right{640 + 195, 360};
    EXPECT_EQ(TouchSelection::at(engine, left), &sofa);
    EXPECT_EQ(TouchSelection::at(engine, right), &lamp);
    EXPECT_EQ(TouchSelection::at(engine, {640, 50}), nullptr);

    ASSERT_TRUE(TouchSelection::at(engine, left)->select());
    EXPECT_EQ(probe.calls, Lines{"Pick 0"});
}

TEST_F(TouchSelectionTest, HiddenOrUnboundPieceIsNotSelected) {
    TouchSelection& sofa = piece("Sofa", {0, 0, 6}, 0);
    sofa.clearBindings();
    EXPECT_EQ(TouchSelection::at(engine, {640, 360}), nullptr);
    EXPECT_FALSE(sofa.select());

    sofa.bind(probe, "Ping");
    sofa.setEnabled(false);
    EXPECT_FALSE(sofa.select());
    EXPECT_TRUE(probe.calls.empty());
}

}  // namespace
}  // namespace bc
