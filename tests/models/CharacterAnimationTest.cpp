/*
 * Drives a CharacterAnimation through simulated frames of a sixtieth of a second and checks which
 * clips it plays, at what rate and weight. Walker moves a position and passes it to update with an
 * Animator, so speed has to come from the displacement, while gestures and layer weights come from
 * the Animator. Run lengths matter: short runs stop inside a transition, long ones let it settle.
 */
#include <gtest/gtest.h>

#include <string>

#include "models/CharacterAnimation.h"
#include "platform/Animator.h"

namespace bc::models {
namespace {

constexpr float kTick = 1.0f / 60.0f;

// A ClipPlay may hold no clip; this lets the tests compare names without checking the pointer
// first.
std::string nameOf(const ClipPlay& p) { return p.clip ? p.clip->name : ""; }

// A person of the catalogue, moved along +Z at `speed` for `seconds`.
struct Walker {
    CharacterAnimation animation{*findModelSpec("husband_a")};
    Animator animator;
    Vec3 at{0.0f};
    void run(float speed, float seconds) {
        // Whole frames only: 0.25 s gives 15 updates, and kTick gives one.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            at.z += speed * kTick;
            animation.update(&animator, at, kTick);
        }
    }
};

TEST(CharacterAnimation, PicksTheLegsClipFromTheRealSpeedAndPlaysItAtThatSpeed) {
    const ModelSpec& kind = *findModelSpec("husband_a");
    const float walk = groundSpeed(*findClipSpec(Rig::Human, "walk"), kind);
    struct Case {
        float speed;
        bool runParameter;
        const char* clip;
    };
    for (const Case& c : {Case{0.0f, false, "idle"}, Case{1.2f, false, "walk"}, Case{2.0f, false, "walk"},
                          Case{2.0f, true, "run"}, Case{walk * 2.0f, false, "run"}}) {
        // A fresh Walker for each case, since the gait already playing can affect the next choice.
        Walker w;
        w.animator.setBool("run", c.runParameter);
        w.run(c.speed, 1.0f);
        EXPECT_EQ(nameOf(w.animation.base()), c.clip) << c.speed;
        if (c.speed > 0) {
            // Rate times the clip's ground speed must equal the real speed, or the feet would
            // slide over the ground.
            EXPECT_NEAR(w.animation.base().rate * groundSpeed(*w.animation.base().clip, kind), c.speed, 1e-3f) << c.speed;
        }
    }
}

// At 1.6 times the walk clip's ground speed the result depends on history: a walker keeps walking
// and a runner keeps running, so small speed changes don't flip the clip.
TEST(CharacterAnimation, ASpeedBetweenWalkAndRunKeepsTheGait) {
    const float walk = groundSpeed(*findClipSpec(Rig::Human, "walk"), *findModelSpec("husband_a"));
    Walker fromWalk, fromRun;
    fromWalk.run(walk, 1.0f);
    fromRun.run(walk * 2.0f, 1.0f);
    fromWalk.run(walk * 1.6f, 1.0f);
    fromRun.run(walk * 1.6f, 1.0f);
    EXPECT_EQ(nameOf(fromWalk.animation.base()), "walk");
    EXPECT_EQ(nameOf(fromRun.animation.base()), "run");
}

TEST(CharacterAnimation, CrossFadesWhenTheClipChanges) {
    Walker w;
    w.run(0.0f, 1.0f);
    w.run(1.4f, 0.25f);  // the twelve-frame speed window, then the fade begins
    ASSERT_EQ(nameOf(w.animation.base()), "walk");
    EXPECT_EQ(nameOf(w.animation.fading()), "idle");
    EXPECT_GT(w.animation.base().weight, 0.0f);
    EXPECT_LT(w.animation.base().weight, 1.0f);
    EXPECT_NEAR(w.animation.base().weight + w.animation.fading().weight, 1.0f, 1e-4f);
    // Thirty more updates finish the fade, which leaves full weight on the base and no fading
    // clip.
    w.run(1.4f, 0.5f);
    EXPECT_FLOAT_EQ(w.animation.base().weight, 1.0f);
    EXPECT_EQ(w.animation.fading().clip, nullptr);
}

TEST(CharacterAnimation, SitsDownStaysSeatedAndStandsUp) {
    Walker w;
    w.animator.setBool("sit", true);
    // Six updates are few enough to catch sit_down, and later stand_up, before the settled clip
    // replaces it.
    w.run(0.0f, 0.1f);
    EXPECT_EQ(nameOf(w.animation.base()), "sit_down");
    w.run(0.0f, 1.0f);
    EXPECT_EQ(nameOf(w.animation.base()), "sit_idle");
    w.animator.setBool("sit", false);
    w.run(0.0f, 0.1f);
    EXPECT_EQ(nameOf(w.animation.base()), "stand_up");
    w.run(0.0f, 1.0f);
    EXPECT_EQ(nameOf(w.animation.base()), "idle");
}

// Standing still, a gesture is the whole body's; walking, the legs walk
// and the arms carry on the upper layer.
TEST(CharacterAnimation, ParametersChooseClipsAndCarryingLayersOverWalking) {
    struct Case {
        const char* parameter;
        float speed;
        const char* base;
        const char* upper;
    };
    for (const Case& c : {Case{"talk", 0, "talk", ""}, Case{"talk", 1.4f, "walk", ""}, Case{"call", 0, "idle", "phone_call"},
                          Case{"WalkWith", 1.4f, "walk", "carry"}, Case{"calculate", 0, "idle", "calculate"},
                          Case{"push", 1.4f, "walk", "push"}, Case{"Hammer", 0, "idle", "hammer"}}) {
        Walker w;
        // Hammer is started as an animator state by name, while the other cases set a bool
        // parameter.
        if (std::string(c.parameter) == "Hammer") {
            w.animator.play("Hammer");
        } else {
            w.animator.setBool(c.parameter, true);
        }
        // Ninety updates let the fades finish, so an upper clip can be expected at full weight.
        w.run(c.speed, 1.5f);
        EXPECT_EQ(nameOf(w.animation.base()), c.base) << c.parameter;
        EXPECT_EQ(nameOf(w.animation.upper()), c.upper) << c.parameter;
        if (*c.upper) {
            EXPECT_FLOAT_EQ(w.animation.upper().weight, 1.0f) << c.parameter;
        }
    }
}

TEST(CharacterAnimation, TheAnimatorsLayerWeightScalesTheUpperBody) {
    Walker w;
    w.animator.setBool("WalkWith", true);
    w.animator.setLayerWeight(1, 0.4f);
    w.run(1.4f, 1.0f);
    EXPECT_EQ(nameOf(w.animation.upper()), "carry");
    EXPECT_FLOAT_EQ(w.animation.upper().weight, 0.4f);
}

TEST(CharacterAnimation, APlacementIsNotAStep) {
    Walker w;
    w.run(0.0f, 0.5f);
    w.at.z += 30.0f;  // a script puts the person at the next spot
    // One update sees the 30 m jump, which as movement would be 1800 m/s; it must count as no
    // speed and leave the idle clip playing.
    w.run(0.0f, kTick);
    EXPECT_FLOAT_EQ(w.animation.speed(), 0.0f);
    EXPECT_EQ(nameOf(w.animation.base()), "idle");
}

}  // namespace
}  // namespace bc::models
