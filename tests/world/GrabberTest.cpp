// The drag tool: a tap lifts a "drag" object, it follows the finger at
// 0.25 m, the next tap sets it down at 0 where the finger is; the turn
// key; what it ignores.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/ui/ScreenRect.h"
#include "world/Grabber.h"

namespace {

// Drives the drag tool through the engine's input: a test places boxes under an overhead camera,
// turns a world point into a screen point, touches there and steps frames, then reads the object's
// position and the tool's selectedObject and cursorShown. A touch or key is set before the step
// that is meant to handle it. The camera height is shared by the camera's placement and by
// screenOver, so the two must keep using the same constant.
constexpr float kCameraHeight = 10;

class GrabberTest : public ::testing::Test {
protected:
    GrabberTest() {
        // The overhead camera of the garden, looking straight down: screen
        // right is +X, screen up is +Z.
        bc::GameObject& cam = engine.createObject("overhead camera");
        cam.transform().setPosition({0, kCameraHeight, 0});
        cam.transform().setEulerAngles({90, 0, 0});
        cam.addComponent<bc::Camera>();
        grabber = &cam.addComponent<Grabber>();
        engine.step();
    }

    bc::GameObject* piece(const char* name, const char* tag, bc::Vec3 at) {
        bc::GameObject& o = engine.createObject(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        o.transform().setEulerAngles({0, 10, 0});
        o.addComponent<bc::BoxCollider>().setSize({1, 1, 1});
        return &o;
    }

    // The screen point over a world point at the given height, worked out
    // from the camera's field of view.
    static bc::Vec2 screenOver(float x, float z, float height) {
        // The 30 degrees are half of a vertical field of view of 60. At height 0.25 the camera is
        // 9.75 away, so half the view is about 5.63 high. The height matters because the same x
        // and z lie nearer the screen centre the lower the point is.
        const float halfHeight = std::tan(glm::radians(30.0f)) * (kCameraHeight - height);
        const float halfWidth = halfHeight * bc::ScreenRect::kReferenceWidth / bc::ScreenRect::kReferenceHeight;
        // Maps -halfWidth..halfWidth to 0..reference width. The vertical axis is flipped, as
        // screen y grows downwards: z = 0 gives the middle and z = halfHeight gives 0.
        return {(x / halfWidth + 1) * bc::ScreenRect::kReferenceWidth / 2,
                (1 - z / halfHeight) * bc::ScreenRect::kReferenceHeight / 2};
    }

    // A finger put down for one frame, then lifted.
    void tap(bc::Vec2 at) {
        // The touch lasts one step; the release gets a step of its own and an idle frame follows,
        // so two taps in a row stay separate.
        engine.input().setTouch(0, at);
        engine.step();
        engine.input().releaseTouch(0);
        engine.step();
        engine.step();
    }
    void expectAt(const bc::GameObject* o, float x, float y, float z) {
        const bc::Vec3 p = o->transform().position();
        EXPECT_NEAR(p.x, x, 1e-3);
        EXPECT_NEAR(p.y, y, 1e-3);
        EXPECT_NEAR(p.z, z, 1e-3);
    }

    bc::Engine engine;
    Grabber* grabber = nullptr;
};

TEST_F(GrabberTest, a_touch_lifts_a_drag_object_which_follows_the_finger_and_the_next_tap_sets_it_down) {
    bc::GameObject* branch = piece("broken branch", "drag", {2, 0.5f, 1});

    engine.input().setTouch(0, screenOver(2, 1, 0.25f));
    engine.step();
    ASSERT_EQ(grabber->selectedObject, branch);
    EXPECT_FALSE(grabber->cursorShown);
    EXPECT_NEAR(branch->transform().position().y, 0.25f, 1e-4);

    // The finger slides without being lifted, so this is still the first touch and must not count
    // as the tap that sets the object down.
    engine.input().setTouch(0, screenOver(3, -1, 0.25f));
    engine.step();
    engine.input().setTouch(0, screenOver(4, -2, 0.25f));
    engine.step();
    expectAt(branch, 4, 0.25f, -2);
    engine.input().releaseTouch(0);
    engine.runFrames(2);
    expectAt(branch, 4, 0.25f, -2);
    EXPECT_EQ(grabber->selectedObject, branch) << "lifting the finger does not drop it";

    // The object lands where this tap is, not where it was hanging: from (4, -2) it goes to (-1,
    // 2), and its height drops from 0.25 to 0.
    tap(screenOver(-1, 2, 0.25f));
    EXPECT_EQ(grabber->selectedObject, nullptr);
    EXPECT_TRUE(grabber->cursorShown);
    expectAt(branch, -1, 0, 2);

    // This touch starts on empty ground and then slides; moving the finger afterwards must not
    // lift anything either.
    engine.input().setTouch(0, screenOver(3, 3, 0));
    engine.step();
    engine.input().setTouch(0, screenOver(-3, 3, 0));
    engine.step();
    EXPECT_EQ(grabber->selectedObject, nullptr) << "a tap beside it lifts nothing";
    expectAt(branch, -1, 0, 2);
}

TEST_F(GrabberTest, the_turn_key_turns_the_held_object_a_quarter_about_the_vertical) {
    bc::GameObject* leaves = piece("leaf pile", "drag", {0, 0.5f, 0});
    // The tilt makes the axis count: for an upright object, a turn about its own axis and one
    // about the vertical would look the same.
    leaves->transform().setEulerAngles({0, 10, 20});
    const bc::Vec3 before = leaves->transform().eulerAngles();
    engine.input().setTouch(0, screenOver(0, 0, 0.5f));
    engine.step();

    engine.input().pressKey(Grabber::kTurnKey);
    engine.step();

    const bc::Quat turned = bc::quatFromEuler(before + bc::Vec3{0, 90, 0});
    // A quaternion and its negative are the same rotation, hence the absolute value. Above 0.9999
    // the two orientations differ by less than about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(leaves->transform().rotation(), turned)), 0.9999f);
    engine.step();
    EXPECT_GT(std::abs(glm::dot(leaves->transform().rotation(), turned)), 0.9999f) << "once per press";
}

TEST_F(GrabberTest, taps_that_lift_nothing) {
    bc::GameObject* place = piece("flower bed", "Untagged", {-2, 0.5f, 0});
    bc::GameObject* branch = piece("broken branch", "drag", {2, 0.5f, 0});

    tap(screenOver(-4, -2, 0));  // empty lawn
    EXPECT_EQ(grabber->selectedObject, nullptr);
    tap(screenOver(-2, 0, 0.5f));  // something not loose
    EXPECT_EQ(grabber->selectedObject, nullptr);
    expectAt(place, -2, 0.5f, 0);

    // Both fingers go down before the step, so the tool sees two touches from the first frame. The
    // first is on a loose object, which a tool that looked at touch 0 alone would lift.
    engine.input().setTouch(0, screenOver(2, 0, 0.5f));
    engine.input().setTouch(1, screenOver(-4, 0, 0));  // a second finger
    engine.step();
    EXPECT_EQ(grabber->selectedObject, nullptr);
    EXPECT_TRUE(grabber->cursorShown);
    expectAt(branch, 2, 0.5f, 0);
}

TEST_F(GrabberTest, a_held_object_that_is_removed_is_let_go) {
    bc::GameObject* branch = piece("broken branch", "drag", {2, 0.5f, 1});
    tap(screenOver(2, 1, 0.5f));
    ASSERT_EQ(grabber->selectedObject, branch);

    engine.destroy(branch);
    // From this step on the branch pointer must not be used, so only the tool's own state is
    // checked.
    engine.step();

    EXPECT_EQ(grabber->selectedObject, nullptr);
    EXPECT_TRUE(grabber->cursorShown);
}

}  // namespace
