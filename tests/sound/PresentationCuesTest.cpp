// The window's own sounds for what the screen and the world show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desktop/PresentationCues.h"
#include "desktop/sound/SoundCues.h"
#include "GameSceneFixture.h"
#include "director/GameManager.h"
#include "launch/GameSetup.h"
#include "platform/Animator.h"
#include "platform/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/Engine.h"
#include "platform/Minimap.h"
#include "platform/SpriteRenderer.h"
#include "settings/SettingsKeys.h"
#include "story/BoarderHandle.h"
#include "world/Opendoor.h"

namespace {

using bc::desktop::PresentationCues;
using bc::desktop::Presented;

// Keeps only the sound names, in order, for tests that do not care about the source or the
// position.
std::vector<std::string> names(const std::vector<Presented>& sounds) {
    std::vector<std::string> out;
    for (const Presented& s : sounds) out.emplace_back(s.sound);
    return out;
}

using Names = std::vector<std::string>;

// The bindings of a button come as one string, separated by commas, each with its argument in
// brackets if it has one. A binding is matched by its whole name without the argument, and the one
// that has a sound decides, wherever it stands in the list.
TEST(PressSound, ByTheOperationsTheButtonIsBoundTo) {
    const struct {
        const char* onClick;
        const char* sound;  // null: the press is heard as the scripts' click
    } cases[] = {
        {"GameManager.Home", "back"},
        {"mainmenu.HideRateus", "back"},
        {"Gameplay.ingameBack", "back"},
        {"RateUsStarManager.OnClicked(2)", "rate-us stars"},
        {"mainmenu.OpenRateus, DailyRewardManage.AvailDailyReward", "daily reward"},  // the second binding
        {"timescripit.tim", "daily reward"},
        {"BoarderHandle.SetTexture(1)", "paint"},
        {"GameManager.StartOk", nullptr},
        {"GameManager.HomeTown", nullptr},  // a name that only begins like one
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const char* got = bc::desktop::pressSound(c.onClick);
        if (!c.sound) EXPECT_EQ(got, nullptr) << c.onClick;
        else EXPECT_STREQ(got, c.sound) << c.onClick;
    }
}

TEST(PressSound, OnlyTheInterfaceClicksAreReplaced) {
    // A back press drops the frame's click, never a sound of the world.
    struct Moment : bc::sound::Moment {
        // Answers the same for whatever is asked: shown at the start, gone at the end. Each action
        // button therefore looks pressed, and "button click" turns into a sound of the world.
        bool duringTriggerContact() const override { return false; }
        bool shownAtStart(std::string_view) const override { return true; }  // the car's button was up …
        bool shownAtEnd(std::string_view) const override { return false; }   // … and went: pressed
    } pressed;
    struct Quiet : bc::sound::Moment {
        bool duringTriggerContact() const override { return false; }
        bool shownAtStart(std::string_view) const override { return false; }
        bool shownAtEnd(std::string_view) const override { return false; }
    } plain;
    // findCue gives null for a clip it does not know, so a clip name used here must have a row in
    // the cue table.
    EXPECT_TRUE(bc::sound::isClick(*bc::sound::findCue("button click", plain)));
    EXPECT_TRUE(bc::sound::isClick(*bc::sound::findCue("ButtonClick", plain)));
    EXPECT_TRUE(bc::sound::isClick(*bc::sound::findCue("touch", plain)));
    EXPECT_FALSE(bc::sound::isClick(*bc::sound::findCue("button click", pressed))) << "the car door";
    EXPECT_FALSE(bc::sound::isClick(*bc::sound::findCue("MenuMusic", plain)));
}

// Runs the cues against the real game scene. Each test changes the scene or reports a press, then
// calls frame() to hear what that one frame adds.
class GameScenePresentation : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only. Without this check
        // the next line would go on to use a null director.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(director->game_Success && director->game_fail);
        frame();  // the scene as loaded makes no sound of its own
    }
    Names frame() {
        // Cleared first, so a true value afterwards was set by this frame and not by an earlier
        // one.
        replaced = false;
        return names(cues.frame(replaced));
    }
    // Refers to the engine of the base class, which is constructed first. The scene itself is
    // loaded later, in SetUp.
    PresentationCues cues{engine};
    bool replaced = false;
};

// The sound belongs to the change from hidden to shown, which is found by comparing frames, so
// each setActive is followed by its own frame().
TEST_F(GameScenePresentation, APanelSoundsAsItComesUpOnly) {
    EXPECT_EQ(frame(), Names{}) << "nothing shown";
    director->game_Success->setActive(true);
    EXPECT_EQ(frame(), Names{"success jingle"});
    EXPECT_EQ(frame(), Names{}) << "still up: not again";
    director->game_Success->setActive(false);
    EXPECT_EQ(frame(), Names{});
    director->game_fail->setActive(true);
    EXPECT_EQ(frame(), Names{"failure sting"});
    EXPECT_FALSE(replaced);
}

// pressed() only notes the press; the next frame() turns it into a sound, says whether the
// scripts' click is to be dropped, and forgets it.
TEST_F(GameScenePresentation, APressWithASoundOfItsOwnReplacesTheClick) {
    cues.pressed("GameManager.StartOk");
    EXPECT_EQ(frame(), Names{});
    EXPECT_FALSE(replaced) << "a plain press keeps the scripts' click";
    cues.pressed("GameManager.Home");
    EXPECT_EQ(frame(), Names{"back"});
    EXPECT_TRUE(replaced);
    EXPECT_EQ(frame(), Names{}) << "a press is heard in its own frame";
    EXPECT_FALSE(replaced);
}

TEST_F(GameScenePresentation, CoinsSpentRingTheTill) {
    engine.settings().setInt(keys::TotalScore, 500);
    Names heard;
    // Each stage gathers 40 frames, so the test holds even if the score is not looked at on each
    // frame. `heard` is never cleared: the last check still expects the single till from the drop
    // from 500 to 200.
    for (int i = 0; i < 40; ++i) for (const std::string& n : frame()) heard.push_back(n);
    EXPECT_EQ(heard, Names{});
    engine.settings().setInt(keys::TotalScore, 200);
    for (int i = 0; i < 40; ++i) for (const std::string& n : frame()) heard.push_back(n);
    EXPECT_EQ(heard, Names{"till"});
    engine.settings().setInt(keys::TotalScore, 260);  // earned: no till
    for (int i = 0; i < 40; ++i) for (const std::string& n : frame()) heard.push_back(n);
    EXPECT_EQ(heard, Names{"till"});
}

// A scene of one person the minimap follows, and the garden's five places.
class SmallScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs at each load, so loading "Small" again makes new objects under the same
        // names, which ANewSceneIsReadAgain depends on.
        engine.scenes().registerScene("Small", [](bc::Engine& e) {
            bc::GameObject& person = e.createObject("person");
            person.addComponent<bc::Animator>().setAvatar({"skeleton of the person"});
            e.createObject("minimap").addComponent<bc::Minimap>().setPlayer(&person.transform());
            bc::GameObject& passer = e.createObject("passer-by");
            passer.addComponent<bc::Animator>().setAvatar({"skeleton of the passer-by"});
            bc::GameObject& door = e.createObject("sliding door");
            door.addComponent<bc::Animator>();  // animated, but no one
            door.addComponent<Opendoor>();
            // Far from the person, who stays at the origin, so a position with x above 49 can only
            // be the passer-by's.
            passer.transform().setPosition({50, 0, 0});
            auto& tasks = e.createObject("HomeTasks").addComponent<BoarderHandle>();
            for (int k = 0; k < 5; ++k) {
                bc::GameObject& place = e.createObject("place " + std::to_string(k));
                // Hidden at first, meaning that no piece lies here yet. A place whose renderer is
                // switched on has its piece.
                place.addComponent<bc::SpriteRenderer>().setEnabled(false);
                tasks.models.push_back(&place);
            }
        });
        ASSERT_TRUE(engine.loadSceneNow("Small"));
        person = engine.findAnyByName("person");
        passer = engine.findAnyByName("passer-by");
        tasks = engine.findObjectOfType<BoarderHandle>(true);
        ASSERT_TRUE(person && passer && tasks);
        // Takes the scene as it stands as the starting point, so that the tests hear only what
        // changes afterwards.
        frame();
    }
    // Gives the whole records, since several tests check the source and the position as well as
    // the name.
    std::vector<Presented> frame() {
        bool replaced = false;
        return cues.frame(replaced);
    }
    // Walks `who` along x at `speed` for `seconds`; the sounds heard.
    std::vector<Presented> walk(bc::GameObject& who, float speed, float seconds) {
        constexpr float kFrame = 1.0f / 60;
        std::vector<Presented> heard;
        for (float t = 0; t < seconds; t += kFrame) {
            // The step comes before the move, so the cues have a frame length to turn distance
            // into speed. At 2 m/s the walker moves 1/30 m a frame, which makes 4 m in 2 s.
            engine.step(kFrame);
            who.transform().setPosition(who.transform().position() + bc::Vec3(speed * kFrame, 0, 0));
            for (const Presented& p : frame()) heard.push_back(p);
        }
        return heard;
    }
    bc::Engine engine;
    PresentationCues cues{engine};
    bc::GameObject* person = nullptr;
    bc::GameObject* passer = nullptr;
    BoarderHandle* tasks = nullptr;
};

TEST_F(SmallScene, StepsFollowTheWalkersSpeed) {
    // The expected count is distance over stride: 2 m at 0.8 m gives 2 steps, and 4.2 m/s for 1.5
    // s is 6.3 m, which gives 5 strides of 1.2 m. Speeds of 0.2 and 30 m/s lie outside what counts
    // as walking or running.
    const struct {
        float speed, seconds;
        const char* sound;
        int steps;
    } cases[] = {
        {0, 2, nullptr, 0},                      // standing
        {30, 1, nullptr, 0},                     // carried by something faster than legs
        {0.2f, 2, nullptr, 0},                   // shuffling on the spot
        {2, 2, "footstep pavement", 5},          // 4 m walked, a step each 0.8 m
        {1, 2, "footstep pavement", 2},          // slower, fewer
        {4.2f, 1.5f, "running", 5},               // 6 m run, a stride each 1.2 m
    };
    for (const auto& c : cases) {
        const std::vector<Presented> heard = walk(*person, c.speed, c.seconds);
        // One step either way is allowed, because a walk seldom ends exactly on a stride and the
        // cases share one scene.
        EXPECT_NEAR(static_cast<int>(heard.size()), c.steps, 1) << c.speed;
        // From a standstill the first step may still be a walk's.
        if (!heard.empty()) {
            // This also closes that allowance for the silent cases: a sound heard there is
            // compared with null and fails.
            EXPECT_STREQ(heard.back().sound, c.sound) << c.speed;
        }
        for (const Presented& p : heard) EXPECT_EQ(p.source, 0u) << "the player's own steps are not placed";
    }
}

TEST_F(SmallScene, OthersStepsArePlacedWhereTheyWalk) {
    const std::vector<Presented> heard = walk(*passer, 2, 2);
    ASSERT_FALSE(heard.empty());
    for (const Presented& p : heard) {
        // Sources from kFirstSource up mark placed sounds, while 0 stands for the player's own.
        EXPECT_GE(p.source, PresentationCues::kFirstSource);
        EXPECT_GT(p.at.x, 49.0f);
    }
}

TEST_F(SmallScene, AnAnimatedDoorTakesNoSteps) {
    bc::GameObject* door = engine.findAnyByName("sliding door");
    ASSERT_NE(door, nullptr);
    // 1.5 m/s lies between two speeds that gave the person footsteps, so only the kind of object
    // can keep it silent.
    EXPECT_TRUE(walk(*door, 1.5f, 2).empty());
}

TEST_F(SmallScene, AShopDoorSoundsAsItOpens) {
    auto* anim = engine.findAnyByName("sliding door")->getComponent<bc::Animator>();
    // The sound comes as the animator's flag turns true; a flag that stays true is no new opening.
    anim->setBool("openDoor", true);
    EXPECT_EQ(names(frame()), Names{"door"});
    EXPECT_EQ(names(frame()), Names{}) << "open: not again";
}

TEST_F(SmallScene, ATeleportIsNoStep) {
    engine.step(1.0f / 60);
    // Ten metres in one frame of 1/60 s would be 600 m/s, which must not be taken for walking.
    person->transform().setPosition({10, 0, 0});
    EXPECT_TRUE(frame().empty());
}

TEST_F(SmallScene, APieceGoesDownInItsPlaceAndAWrongPlaceIsAWrongMove) {
    // The press is judged by its effect on the places. No renderer came on since the last frame,
    // so it is heard as a wrong move.
    cues.pressed("BoarderHandle.SetPositioning(3)");  // out of turn: nothing changes
    bool replaced = false;
    EXPECT_EQ(names(cues.frame(replaced)), Names{"wrong move"});
    EXPECT_TRUE(replaced);
    cues.pressed("BoarderHandle.SetPositioning(0)");
    // Has to happen between the press and the frame, since the frame looks for a place that has
    // just been filled.
    tasks->models[0]->getComponent<bc::SpriteRenderer>()->setEnabled(true);  // as the press does
    EXPECT_EQ(names(cues.frame(replaced)), Names{"put down"});
    EXPECT_TRUE(replaced);
    EXPECT_EQ(names(cues.frame(replaced)), Names{});
}

TEST_F(SmallScene, GoalsReachedTogetherChimeOnce) {
    // Goals are noted until the next frame and give one chime however many there were; two at once
    // would only sound louder.
    cues.goalReached();
    cues.goalReached();  // a goal and a pick-up spot in one frame
    const std::vector<Presented> heard = frame();
    ASSERT_EQ(names(heard), Names{"arrival chime"});
    EXPECT_EQ(heard[0].source, 0u) << "heard as the player's own, not placed";
    EXPECT_EQ(names(frame()), Names{}) << "not again";
}

TEST_F(SmallScene, ANewSceneIsReadAgain) {
    ASSERT_TRUE(engine.loadSceneNow("Small"));
    // The fixture's own pointers belong to the first load, so the person is looked up again by
    // name.
    bc::GameObject* again = engine.findAnyByName("person");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(frame().empty());
    EXPECT_FALSE(walk(*again, 2, 2).empty()) << "the new scene's person is heard";
}

}  // namespace

namespace {

// A car the player drives, its speed set by hand.
class DrivenCar : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().registerScene("Drive", [](bc::Engine& e) {
            bc::GameObject& car = e.createObject("car");
            car.addComponent<bc::Rigidbody>();
            car.addComponent<bc::CarController>();
        });
        ASSERT_TRUE(engine.loadSceneNow("Drive"));
        engine.step(1.0f / 60);  // a frame's length to judge the braking by
        car = engine.findObjectOfType<bc::CarController>();
        ASSERT_NE(car, nullptr);
        body = car->gameObject().getComponent<bc::Rigidbody>();
        frame();
    }
    Names frame() {
        bool replaced = false;
        return names(cues.frame(replaced));
    }
    bc::Engine engine;
    PresentationCues cues{engine};
    bc::CarController* car = nullptr;
    bc::Rigidbody* body = nullptr;
};

TEST_F(DrivenCar, BrakesSquealOnAHardStopFromSpeedOnly) {
    // The change is judged over a frame of 1/60 s: from 20 to 19.9 is 6 m/s² and stays quiet, from
    // 20 to 10 is 600 and squeals. From 3 to 0 is 180, but the speed before it was too low.
    const struct {
        float from, to;
        bool squeal;
    } cases[] = {
        {20, 19.9f, false},  // easing off
        {20, 10, true},      // a hard stop
        {3, 0, false},       // hard, but from walking pace
    };
    for (const auto& c : cases) {
        engine.step(1.0f);  // the last squeal long past
        // Makes the latest frame short again. Measured over the one-second step, 20 to 10 would be
        // a gentle 10 m/s².
        engine.step(1.0f / 60);
        body->velocity = {c.from, 0, 0};
        // Lets the cues record the starting speed; without it there would be nothing to compare
        // the second velocity with.
        frame();
        body->velocity = {c.to, 0, 0};
        EXPECT_EQ(frame(), c.squeal ? Names{"brakes"} : Names{}) << c.from << " → " << c.to;
    }
}

TEST_F(DrivenCar, TheHornSoundsOnlyFromADrivenCar) {
    cues.honk();
    // Calls the cues directly because the fixture's frame() keeps only the names, and the source
    // is needed here.
    const std::vector<Presented> heard = [&] {
        bool replaced = false;
        return cues.frame(replaced);
    }();
    ASSERT_EQ(names(heard), Names{"horn"});
    EXPECT_NE(heard[0].source, 0u) << "placed at the car";
    // A disabled controller means nobody is at the wheel, so the same honk() now gives nothing.
    car->setEnabled(false);  // nobody drives it
    cues.honk();
    EXPECT_EQ(frame(), Names{});
}

}  // namespace
