// The sight rule on a small set: a camera 6 m south of a standing figure,
// looking at its head, and the things that may stand in between.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LineSpeaker.h"
#include "SpeakerSight.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"

namespace {

using bc::MeshRenderer;
using bc::Vec3;

// Holds one scene per test: a figure at the origin, its body capsule and a camera aimed at its
// head. Tests add things with shape, move the camera or add another one, then call look again to
// judge the changed scene.
class SpeakerSightTest : public ::testing::Test {
protected:
    SpeakerSightTest() {
        figure_ = &engine.createObject("speaker");
        // The body has to exist before the camera is aimed, because head() reads body_.
        body_ = &shape(figure_, "speaker body", MeshRenderer::Shape::Capsule, {0, 0.9f, 0}, {0.6f, 0.9f, 0.6f});
        camera_ = &engine.createObject("talk camera");
        camera_->transform().setPosition({0, 1.6f, -6});
        camera_->transform().lookAt(head());
        // Depth 5 is the mark the second camera of a later test has to beat.
        camera_->addComponent<bc::Camera>().setDepth(5);
    }
    // Builds a drawn primitive without adding a collider, since sight is judged from what is
    // drawn. The default colour has alpha 1 and so blocks; pass a lower alpha for something
    // see-through. A null parent keeps the object out of the speaker's own tree.
    MeshRenderer& shape(bc::GameObject* parent, const std::string& name, MeshRenderer::Shape s, Vec3 at, Vec3 size,
                        bc::Color colour = {0.5f, 0.5f, 0.5f, 1}) {
        bc::GameObject& o = engine.createObject(name, parent);
        o.transform().setPosition(at);
        o.transform().setLocalScale(size);
        auto& r = o.addComponent<MeshRenderer>();
        r.setShape(s);
        r.setMaterial(std::make_shared<bc::Material>(name, colour));
        return r;
    }
    Vec3 head() const { return bc::views::headOf(*body_); }
    // The figure's root is passed as the speaker's own, so whatever is parented to figure_ is
    // looked through.
    bc::views::Sight look() { return sight.look(head(), *figure_); }

    bc::Engine engine;
    // sight keeps a reference to engine, so engine must stay declared above it: members are built
    // in order and destroyed in reverse.
    bc::views::SpeakerSight sight{engine};
    bc::GameObject* figure_ = nullptr;
    bc::GameObject* camera_ = nullptr;
    MeshRenderer* body_ = nullptr;
};

TEST_F(SpeakerSightTest, AFigureInTheMiddleOfAClearViewIsSeen) {
    EXPECT_NEAR(head().y, 1.53f, 1e-3f);
    const bc::views::Sight s = look();
    EXPECT_TRUE(s.seen) << s.why;
    EXPECT_EQ(s.camera, "talk camera");
}

TEST_F(SpeakerSightTest, AWallBetweenHidesTheHeadButGlassAndTheSpeakersOwnThingsDoNot) {
    // The handset sits right on the line of sight, 0.4 m before the head, and is passed over only
    // because figure_ is its parent.
    shape(figure_, "handset", MeshRenderer::Shape::Box, {0, 1.53f, -0.4f}, {0.2f, 0.3f, 0.05f});
    MeshRenderer& glass = shape(nullptr, "door glass", MeshRenderer::Shape::Box, {0, 1.5f, -3}, {2, 2.4f, 0.1f},
                                {0.6f, 0.8f, 0.9f, 0.5f});
    EXPECT_TRUE(look().seen) << look().why;
    // Only the material changes, from alpha 0.5 to 1, so opacity alone turns the same box into a
    // blocker. The report still says "door glass", as it takes the object's name and not the
    // material's.
    glass.setMaterial(std::make_shared<bc::Material>("wall", bc::Color{0.9f, 0.9f, 0.8f, 1}));
    const bc::views::Sight s = look();
    EXPECT_FALSE(s.seen);
    EXPECT_NE(s.why.find("\"door glass\""), std::string::npos) << s.why;
    glass.gameObject().setActive(false);
    EXPECT_TRUE(look().seen) << look().why;
}

TEST_F(SpeakerSightTest, AnotherPersonInFrontHidesTheHead) {
    // At z -2 the line of sight is about 1.55 m high, and this capsule reaches 1.8 m, so the ray
    // meets its rounded top. It has no parent, so it is not looked through as the speaker's own.
    shape(nullptr, "listener body", MeshRenderer::Shape::Capsule, {0, 0.9f, -2}, {0.6f, 0.9f, 0.6f});
    EXPECT_FALSE(look().seen);
}

TEST_F(SpeakerSightTest, TheHeadMustLieInTheMiddleOfTheFrame) {
    struct Case {
        const char* what;
        Vec3 lookAt;
        bool seen;
    };
    // At 6 m the frame's middle 60 % reaches about 3.7 m to the side and 2.1 m up.
    const Case cases[] = {
        {"1.5 m to the side", {1.5f, 1.53f, 0}, true},
        {"5 m to the side", {5, 1.53f, 0}, false},
        {"looking 3 m under the head", {0, -1.5f, 0}, false},
        {"looking away", {0, 1.6f, -12}, false},
    };
    // The camera turns on the spot while the figure stays put, so each case shifts the head the
    // opposite way in the frame. The last one puts the head behind the camera, which is refused
    // before any frame position is worked out.
    for (const Case& c : cases) {
        camera_->transform().lookAt(c.lookAt);
        const bc::views::Sight s = look();
        EXPECT_EQ(s.seen, c.seen) << c.what << ": " << s.why;
    }
}

TEST_F(SpeakerSightTest, AHeadUnderTheDialoguePanelIsNotSeen) {
    camera_->transform().lookAt({0, 3.4f, 0});  // the head at 77 % down the frame, inside its middle
    EXPECT_TRUE(look().seen) << look().why;
    // 77 % of 720 is about 554, which falls inside this panel's 540 to 690. The panel below starts
    // at 600, so the same head clears it, showing that the panel's rectangle decides and not the
    // head's height alone.
    const bc::ScreenRect panel{140, 540, 1000, 150};
    const bc::views::Sight s = sight.look(head(), *figure_, panel);
    EXPECT_FALSE(s.seen);
    EXPECT_EQ(s.why, "the head is under the dialogue panel");
    EXPECT_TRUE(sight.look(head(), *figure_, bc::ScreenRect{140, 600, 1000, 90}).seen);
}

TEST_F(SpeakerSightTest, TheFrameIsTheHighestEnabledCameraOnAnActiveObject) {
    bc::GameObject& other = engine.createObject("other camera");
    other.transform().setPosition({0, 1.6f, -6});
    other.transform().lookAt({0, 1.6f, -12});
    auto& camera = other.addComponent<bc::Camera>();
    // Depth 6 beats the talk camera's 5, and this camera faces away from the figure, so the head
    // is lost although the talk camera still points at it.
    camera.setDepth(6);
    EXPECT_FALSE(look().seen);
    EXPECT_EQ(look().camera, "other camera");
    camera.setEnabled(false);
    EXPECT_EQ(look().camera, "talk camera");
    // The component is switched back on first, so that the inactive object alone must take this
    // camera out of the choice.
    camera.setEnabled(true);
    other.setActive(false);
    EXPECT_TRUE(look().seen);
}

TEST(SpeakerLabel, IsTheShortWordBeforeTheColon) {
    // The cases pin the edges of the rule: no space is needed after the colon, a later 10:00 does
    // not disturb a label at the start, and a colon inside a time makes no label of the words
    // before it. Lines without a label, the empty one included, give an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Wife: Look at these cracks", "Wife"},
        {"Dealer:This is hall..", "Dealer"},
        {"ShopKeeper: 10 dollar sir...", "ShopKeeper"},
        {"Hmm. this looks like a nice house.", ""},
        {"Dealer: Ok Sir! can you meet me tomorrow at 10:00 AM.", "Dealer"},
        {"It is 10:00 now", ""},
        {"", ""},
    };
    for (const auto& [line, label] : cases) EXPECT_EQ(bc::views::speakerLabel(line), label) << line;
}

}  // namespace
