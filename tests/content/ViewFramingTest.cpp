// The framing rules on a small set: a set camera 3 m south of a standing
// speaker who faces it, and what may spoil the picture of the talk.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "SpeakerSight.h"
#include "ViewFraming.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Material.h"
#include "platform/MeshRenderer.h"
#include "platform/OrbitCamera.h"

namespace {

using bc::MeshRenderer;
using bc::Vec3;

class ViewFramingTest : public ::testing::Test {
protected:
    ViewFramingTest() {
        body_ = &shape("speaker body", MeshRenderer::Shape::Capsule, {0, 0.9f, 0}, {0.6f, 0.9f, 0.6f});
        camera_ = &engine.createObject("talk camera");
        camera_->transform().setPosition({0, 1.6f, -3});
        camera_->transform().lookAt(head());
        camera_->addComponent<bc::Camera>().setDepth(5);
    }
    MeshRenderer& shape(const std::string& name, MeshRenderer::Shape s, Vec3 at, Vec3 size) {
        bc::GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.transform().setLocalScale(size);
        auto& r = o.addComponent<MeshRenderer>();
        r.setShape(s);
        r.setMaterial(std::make_shared<bc::Material>(name, bc::Color{0.5f, 0.5f, 0.5f, 1}));
        return r;
    }
    Vec3 head() const { return bc::views::headOf(*body_); }
    bc::views::Framing measure(Vec3 facing = {0, 0, -1}) {
        const bc::views::SpeakerPose pose{head(), facing};
        return framing.measure(&pose);
    }

    bc::Engine engine;
    bc::views::ViewFraming framing{engine};
    bc::GameObject* camera_ = nullptr;
    MeshRenderer* body_ = nullptr;
};

TEST_F(ViewFramingTest, ATalkAtThreeMetresIsFramedWell) {
    const bc::views::Framing f = measure();
    EXPECT_EQ(f.camera, "talk camera");
    EXPECT_TRUE(f.cutView);
    EXPECT_EQ(f.nearShare, 0);
    EXPECT_NEAR(f.nearestHead, 3.0f, 0.01f);
    EXPECT_NEAR(f.headShare, 0.3f / (2 * 3 * std::tan(glm::radians(30.0f))), 1e-3f);
    EXPECT_NEAR(f.facing, 0, 0.5f);
    EXPECT_EQ(bc::views::framingFault(f, true), "");
}

TEST_F(ViewFramingTest, APostBesideTheEyeSpoilsASetViewOnly) {
    MeshRenderer& lamp = shape("street lamp", MeshRenderer::Shape::Box, {0.5f, 2.6f, -2.2f}, {0.2f, 5.2f, 0.2f});
    const bc::views::Framing f = measure();
    EXPECT_GT(f.nearShare, bc::views::kNearShareMost);
    EXPECT_EQ(f.thing, "street lamp");
    EXPECT_NE(bc::views::framingFault(f, false).find("\"street lamp\""), std::string::npos);
    // The same post behind the eye, or beyond the speaker, is no fault.
    for (Vec3 at : {Vec3{0.5f, 2.6f, -3.8f}, Vec3{1.5f, 2.6f, 2}}) {
        lamp.transform().setPosition(at);
        EXPECT_EQ(bc::views::framingFault(measure(), true), "") << at.x << " " << at.z;
    }
    // The follow camera comes in to walls by design: its near things are its own test's.
    lamp.transform().setPosition({0.5f, 2.6f, -2.2f});
    camera_->addComponent<bc::OrbitCamera>();
    EXPECT_FALSE(measure().cutView);
    EXPECT_EQ(bc::views::framingFault(measure(), true), "");
}

// A house's roof is a plane in the scene and a pitched model in the
// window, standing on the plane. A stage's first frame from the follow
// camera just outside the eaves, below the ridge, shows the roof's end and
// nothing else; from inside the house the window leaves the roof out.
TEST_F(ViewFramingTest, ARoofAtArmsLengthSpoilsAnOpeningSeenFromOutsideTheHouse) {
    // D's roof: 12.6 m by 16.6 m over walls 3 m tall, its plane's middle at (-6, 3, 0).
    shape("D's roof", MeshRenderer::Shape::Plane, {-6, 3, 0}, {1.26f, 1, 1.66f});
    camera_->addComponent<bc::OrbitCamera>();
    struct Case {
        const char* what;
        Vec3 eye;
        bool opening;
        bool fault;
    };
    const Case cases[] = {
        {"the opening outside the eaves, below the ridge", {1, 4.1f, 3}, true, true},
        {"a walking frame there", {1, 4.1f, 3}, false, false},
        {"the opening inside the house, in the hall", {-0.8f, 4.1f, -1.2f}, true, false},
        {"the opening far out in the street", {12, 4.1f, 3}, true, false},
    };
    for (const Case& c : cases) {
        camera_->transform().setPosition(c.eye);
        camera_->transform().lookAt({-5, 1.55f, 3});
        bc::views::Framing f = framing.measure();
        f.opening = c.opening;
        const std::string why = bc::views::framingFault(f, false);
        EXPECT_EQ(!why.empty(), c.fault) << c.what << ": " << why;
        if (c.fault) {
            EXPECT_NE(why.find("\"D's roof\""), std::string::npos) << why;
        }
    }
}

TEST_F(ViewFramingTest, AHeadNearTheEyeIsAFaultOfEveryView) {
    struct Case {
        const char* what;
        Vec3 eye;
        bool fault;
    };
    // The speaker's head is at 1.53 m; the listener stands 1 m in front of the speaker.
    const Case cases[] = {
        {"over the speaker's head", {0, 2.1f, -0.5f}, true},
        {"a pace off the listener's shoulder", {0.7f, 1.6f, -2.6f}, true},
        {"two metres behind the listener", {0.7f, 1.7f, -3.3f}, false},
    };
    shape("listener body", MeshRenderer::Shape::Capsule, {0.3f, 0.9f, -1.2f}, {0.6f, 0.9f, 0.6f});
    camera_->addComponent<bc::OrbitCamera>();
    for (const Case& c : cases) {
        camera_->transform().setPosition(c.eye);
        camera_->transform().lookAt(head());
        const std::string why = bc::views::framingFault(measure(), true);
        EXPECT_EQ(!why.empty(), c.fault) << c.what << ": " << why;
    }
}

TEST_F(ViewFramingTest, TheSpeakersHeadKeepsATalkingSizeAndShowsItsFace) {
    struct Case {
        const char* what;
        float fieldOfView;
        Vec3 facing;
        bool fault;
    };
    const Case cases[] = {
        {"a three-quarter view", 60, {0.7f, 0, -0.7f}, false},
        {"a profile", 60, {1, 0, 0}, false},
        {"the back of the head", 60, {0, 0, 1}, true},
        {"a close-up on a long lens", 8, {0, 0, -1}, true},
        {"a wide lens", 120, {0, 0, -1}, false},
    };
    for (const Case& c : cases) {
        camera_->getComponent<bc::Camera>()->setFieldOfView(c.fieldOfView);
        const std::string why = bc::views::framingFault(measure(c.facing), true);
        EXPECT_EQ(!why.empty(), c.fault) << c.what << ": " << why;
    }
    // A speaker far down the road is too small to read.
    camera_->getComponent<bc::Camera>()->setFieldOfView(60);
    camera_->transform().setPosition({0, 1.6f, -20});
    camera_->transform().lookAt(head());
    EXPECT_NE(bc::views::framingFault(measure(), true).find("head is"), std::string::npos);
}

}  // namespace
