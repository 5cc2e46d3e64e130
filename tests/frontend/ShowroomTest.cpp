// The vehicle showroom `gameplay`, on a small scene of its own: it is kept
// out of the game's scenes because its flags share keys with the avatar
// choice.
#include <gtest/gtest.h>

#include "frontend/GameplayShowroom.h"
#include "platform/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"

namespace frontend_test {
namespace {

// Builds every object the showroom refers to by hand. Tests that need vehicles owned from the
// start must store the "car" keys before build(), which runs the first frame.
class ShowroomTest : public ::testing::Test {
protected:
    bc::Engine engine;
    // Null until build() has run.
    gameplay* room = nullptr;

    bc::GameObject& obj(const std::string& name) { return engine.createObject(name); }
    bc::Canvas& canvas(const std::string& name) { return obj(name).addComponent<bc::Canvas>(); }
    bc::Text& text(const std::string& name) { return obj(name).addComponent<bc::Text>(); }

    void build(int coins) {
        // Stored before the script exists, so that the balance is in place when it starts and
        // fills the score text.
        engine.settings().setInt("TotalScore", coins);
        bc::GameObject& own = obj("Showroom");
        own.addComponent<bc::AudioSource>().setClip("Music");
        room = &own.addComponent<gameplay>();
        room->sound_touch = "Click";
        for (int i = 0; i < 4; ++i) {
            room->bikes.push_back(&obj("Vehicle" + std::to_string(i)));
            // All vehicles begin hidden, so the one found active later was switched on by the
            // script.
            room->bikes.back()->setActive(false);
        }
        room->cam = &obj("Camera").transform();
        // The addresses of the four position fields let one loop fill them. The stops lie 4 units
        // apart along x, from 0 to 12.
        bc::Transform** stops[] = {&room->pos1, &room->pos2, &room->pos3, &room->pos4};
        for (int i = 0; i < 4; ++i) {
            bc::Transform& stop = obj("Stop" + std::to_string(i)).transform();
            stop.setPosition({4.0f * static_cast<float>(i), 0, 0});
            *stops[i] = &stop;
        }
        // 8 units in front of the first stop, the distance the camera test measures from.
        room->cam->setPosition({0, 0, -8});
        room->prices = &obj("PriceTag");
        room->score = &text("Score");
        room->unlocktext = &text("UnlockText");
        room->carprice = &text("Price");
        room->buycar = &canvas("BuyCanvas");
        room->maincanvas = &canvas("MainCanvas");
        room->popup = &canvas("Popup");
        room->notEnoughscr = &canvas("NotEnough");
        room->unlockpanel = &obj("UnlockPanel");
        room->buy = &obj("Buy");
        room->play = &obj("Play");
        room->next = &obj("Next");
        room->back = &obj("Back");
        // The first frame starts the script, so every reference has to be set before this.
        engine.step();
    }
    bool shown(bc::GameObject* o) { return o->activeSelf(); }
    std::string price() { return room->carprice->text(); }
};

TEST_F(ShowroomTest, OpensOnTheFreeVehicleWithItsScore) {
    engine.settings().setInt("car2", 1);
    build(900);
    EXPECT_EQ(room->score->text(), "900");
    EXPECT_EQ(price(), "FREE");
    EXPECT_TRUE(shown(room->bikes[0]));
    EXPECT_FALSE(shown(room->back));
    EXPECT_FALSE(shown(room->buy));
    EXPECT_FALSE(shown(room->prices));
    EXPECT_FALSE(room->buycar->enabled());
    EXPECT_FALSE(room->notEnoughscr->enabled());
    // The ownership of vehicle 2 was picked up from its stored key, although vehicle 0 is the one
    // shown.
    EXPECT_EQ(room->ownedFlag(2), 1);
    EXPECT_EQ(gameplay::count, 0);
}

TEST_F(ShowroomTest, TooFewCoinsOpensTheNotEnoughScreenAndTheVideoUnlocksForFree) {
    // 1400 coins are 100 short of the second vehicle's price of 1,500.
    build(1400);
    room->nextteam();
    EXPECT_EQ(price(), "1,500");
    EXPECT_EQ(room->unlocktext->text(), "This item will automatically unlocked after level 3");
    EXPECT_TRUE(shown(room->prices));
    EXPECT_TRUE(shown(room->buy));
    EXPECT_FALSE(shown(room->play));
    // With vehicle 1 locked there is no way on to the next one; the browsing test, which owns it,
    // gets past.
    EXPECT_FALSE(shown(room->next));
    EXPECT_TRUE(shown(room->bikes[1]));
    EXPECT_FALSE(shown(room->bikes[0]));

    // Selecting compares the balance with the price: too little opens the not-enough screen,
    // enough opens the purchase canvas. Either way the main canvas makes room.
    room->bikeselect();
    EXPECT_TRUE(room->notEnoughscr->enabled());
    EXPECT_FALSE(room->maincanvas->enabled());
    EXPECT_FALSE(room->buycar->enabled());

    room->ifVideoWatched();
    EXPECT_EQ(engine.settings().getInt("car1"), 1);
    EXPECT_EQ(room->ownedFlag(1), 1);
    // The video unlocks the vehicle without touching the balance.
    EXPECT_EQ(engine.settings().getInt("TotalScore"), 1400);
    EXPECT_FALSE(shown(room->buy));
    EXPECT_TRUE(shown(room->play));
    EXPECT_FALSE(room->notEnoughscr->enabled());
    EXPECT_TRUE(room->maincanvas->enabled());
}

TEST_F(ShowroomTest, BuyingChargesWithoutCheckingTheBalanceAgain) {
    // 1600 covers the price of 1,500, so this time selecting opens the purchase canvas.
    build(1600);
    room->nextteam();
    room->bikeselect();
    EXPECT_TRUE(room->buycar->enabled());
    EXPECT_EQ(engine.log().all(), std::vector<std::string>{"info: Ye chez"});
    engine.settings().setInt("TotalScore", 100);  // spent elsewhere meanwhile
    room->BUYCAR();
    // The charge is taken from the balance stored at this moment, not from the one seen on
    // opening: 100 - 1500 = -1400.
    EXPECT_EQ(engine.settings().getInt("TotalScore"), -1400);
    EXPECT_EQ(room->score->text(), "-1400");
    EXPECT_EQ(engine.settings().getInt("car1"), 1);
    EXPECT_FALSE(room->buycar->enabled());
    EXPECT_TRUE(room->maincanvas->enabled());
    EXPECT_FALSE(shown(room->prices));
}

TEST_F(ShowroomTest, DecliningTheVideoClearsTheFlag) {
    engine.settings().setInt("car1", 1);
    build(0);
    room->nextteam();
    room->ifVideoNotWatched();
    // The flag was 1 beforehand, so the 0 is written by this call and reaches both the store and
    // the script's own copy.
    EXPECT_EQ(engine.settings().getInt("car1"), 0);
    EXPECT_EQ(room->ownedFlag(1), 0);
}

TEST_F(ShowroomTest, BrowsingBackAndForthShowsEachVehiclesTag) {
    // Vehicle 1 has to be owned, as browsing would otherwise stop there with the next button
    // hidden.
    engine.settings().setInt("car1", 1);
    build(0);
    room->nextteam();  // 1, owned
    EXPECT_FALSE(shown(room->prices));
    EXPECT_TRUE(shown(room->play));
    // An owned vehicle's tag reads "Free", while the opening screen writes "FREE"; the comparison
    // is exact.
    EXPECT_EQ(price(), "Free");
    EXPECT_EQ(engine.log().all(), std::vector<std::string>{"info: Desert"});
    room->nextteam();  // 2, not owned
    EXPECT_EQ(price(), "2,000");
    EXPECT_EQ(room->unlocktext->text(), "This item will automatically unlocked after level 6");
    EXPECT_TRUE(shown(room->next));
    room->nextteam();  // 3, not owned: price only
    EXPECT_EQ(price(), "2,500");
    // Vehicle 3 changes only the price, so the text left by vehicle 2 is still there.
    EXPECT_EQ(room->unlocktext->text(), "This item will automatically unlocked after level 6");
    EXPECT_FALSE(shown(room->next));
    // At the last vehicle a further step changes nothing: the index stays at 3, and the static
    // count agrees with it.
    room->nextteam();  // already last
    EXPECT_EQ(room->p, 3);
    EXPECT_EQ(gameplay::count, 3);

    room->backteam();  // 2, not owned
    EXPECT_EQ(engine.log().all().back(), "info: a");
    room->backteam();
    room->backteam();  // 0
    EXPECT_FALSE(shown(room->back));
    EXPECT_FALSE(shown(room->prices));
    EXPECT_TRUE(shown(room->play));
    EXPECT_TRUE(shown(room->bikes[0]));
    EXPECT_FALSE(shown(room->bikes[1]));
    // The lower end is held in the same way: stepping back from 0 stays at 0.
    room->backteam();
    EXPECT_EQ(room->p, 0);
}

// The glide's fraction counts from the scene start: early on the camera
// closes in part of the way each frame, once it has reached 1 the camera
// jumps to a newly shown vehicle in one frame.
TEST_F(ShowroomTest, TheCameraGlidesToTheShownVehicleThenJumps) {
    engine.settings().setInt("car1", 1);
    build(0);
    engine.step();
    const float first = bc::distance(room->cam->position(), room->pos1->position());
    // Out of 8 units, more than 0.01 but less than 0.1 has been covered: the camera has moved, but
    // only a small part of the way.
    EXPECT_GT(first, 7.9f);
    EXPECT_LT(first, 7.99f);
    // Five more seconds bring the fraction to 1, after which the camera sits on its target.
    engine.runFrames(60 * 5);
    EXPECT_NEAR(bc::distance(room->cam->position(), room->pos1->position()), 0, 1e-3);
    room->nextteam();
    // The second stop is 4 units away, and this single frame covers all of it.
    engine.step();
    EXPECT_NEAR(bc::distance(room->cam->position(), room->pos2->position()), 0, 1e-3);
}

TEST_F(ShowroomTest, TheBackKeyReturnsToTheMenu) {
    // An empty scene under the menu's name is enough, since only the change of scene is checked.
    engine.scenes().registerScene("MainMenu", [](bc::Engine&) {});
    build(0);
    engine.input().setKeyHeld("escape", true);
    engine.step();
    EXPECT_EQ(engine.scenes().currentScene(), "MainMenu");
}

}  // namespace
}  // namespace frontend_test
