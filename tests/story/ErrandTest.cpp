// The tea, lift and luggage errands.
#include "platform/physics/BoxCollider.h"
#include "story/StoryFixture.h"

namespace director_test {
namespace {

using Lines = std::vector<std::string>;

// Errand buttons are pressed by calling their handlers directly, after setting by hand what the
// goal would have left behind, such as a visible button or a raised inDialogue. The sequences then
// run in game time, with checks placed between their steps, so the order and the waits are part of
// what is tested.
class Errands : public StoryTest {
protected:
    // Looked up again on each call, because the loops below replay stages and switch the pair,
    // which can leave another avatar in play.
    bc::Animator* player() { return animatorOf(gm().playerAvatar()); }
    // A component counts as gone when it is missing or when its destruction is pending or done;
    // the object that carried it may live on.
    bool gone(bc::Component* c) { return !c || c->isPendingDestroy() || c->isDestroyed(); }
};

TEST_F(Errands, TakingTheTeaPutsThePairsOwnCupInHandAndGivesTheStickBack) {
    for (int pair : {0, 1}) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        playStage(11, pair);
        gm().inDialogue = true;  // the "takeTea" goal stopped the player
        gm().takeTeaCupbtn->setActive(true);
        gm().JoySticOff();
        gm().bringTeaCup();
        EXPECT_FALSE(shown(gm().takeTeaCupbtn));
        // The flag clears with the press itself, while the stick is still off at 1.05 s and back
        // by 3.05 s.
        EXPECT_FALSE(gm().inDialogue);
        EXPECT_TRUE(player()->getBool("Pick"));
        EXPECT_FLOAT_EQ(player()->getFloat("Take"), 0.45f);

        runSeconds(1.05);
        EXPECT_FALSE(player()->getBool("Pick"));
        EXPECT_FLOAT_EQ(player()->getLayerWeight(1), 1) << "the carrying layer";
        EXPECT_TRUE(player()->getBool("WalkWith"));
        EXPECT_FALSE(shown(gm().cups[0]));
        // The cup in hand is number pair + 1: cup 1 for pair 0, cup 2 for pair 1. Cup 0 goes away
        // for both.
        EXPECT_EQ(shown(gm().cups[1]), pair == 0);
        EXPECT_EQ(shown(gm().cups[2]), pair == 1);
        EXPECT_FALSE(shown(gm().joystick));
        runSeconds(2);
        EXPECT_TRUE(shown(gm().joystick));
    }
}

TEST_F(Errands, HandingTheTeaOverSeatsThePlayerByStageAndShowsTheDiscussionButton) {
    struct Case {
        int stage, pair;
        // A pointer to the director's field and not to a seat object, so the seat is read from the
        // stage being played, after it has loaded.
        bc::GameObject* GameManager::*seat;
        float take;
    };
    const Case cases[] = {
        {11, 0, &GameManager::Lvl10WomenSitPosition, 0.63f},  // keeps the hand-over pose
        {11, 1, &GameManager::Lvl10WomenSitPosition, 0.63f},
        {6, 1, &GameManager::sitPostion, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " pair " + std::to_string(c.pair));
        playStage(c.stage, c.pair);
        gm().bringTeaCup();
        // Taking the tea gives the stick back by about 3.05 s, so that sequence is through before
        // the cup is handed on.
        runSeconds(3.1);
        gm().inDialogue = true;  // the "passTea" goal
        gm().passTeaCupbtn->setActive(true);
        gm().PassTeaCup();
        EXPECT_FALSE(shown(gm().passTeaCupbtn));
        // Counted from the press, the carrying layer is off by 0.25 s, the cup has changed hands
        // by 1.25, the player is seated by 2.25 and the button is up by 5.25.
        runSeconds(0.25);
        EXPECT_FLOAT_EQ(player()->getLayerWeight(1), 0);
        EXPECT_FALSE(player()->getBool("WalkWith"));
        runSeconds(1);
        EXPECT_FLOAT_EQ(player()->getFloat("Take"), 0.63f);
        EXPECT_FALSE(shown(gm().cups[c.pair + 1]));
        EXPECT_TRUE(shown(gm().cups[3]));
        EXPECT_TRUE(gm().sitChair->getComponent<bc::Collider>()->isTrigger()) << "the chair no longer blocks";
        runSeconds(1);
        bc::GameObject* seat = gm().*c.seat;
        EXPECT_EQ(position(gm().playerAvatar()), position(seat));
        EXPECT_FLOAT_EQ(heading(gm().playerAvatar()), heading(seat));
        // Stage 11 stays at the hand-over value of 0.63, while stage 6 has moved on to 0.9 once
        // the player sits.
        EXPECT_FLOAT_EQ(player()->getFloat("Take"), c.take);
        EXPECT_FALSE(shown(gm().discubtn));
        runSeconds(3);
        EXPECT_TRUE(shown(gm().discubtn));
        EXPECT_TRUE(gm().inDialogue) << "a later sequence clears it";
    }
}

TEST_F(Errands, TheLiftRideStopsTheFourWalkersAndStartsThemAgainUpstairs) {
    playStage(12);
    gm().inDialogue = true;  // the lift trigger
    gm().sitInLiftbtn->setActive(true);
    bc::Behaviour* const walkers[] = {
        gm().partner()->getComponent<bc::NavAgent>(), gm().playerAvatar()->getComponent<bc::NavAgent>(),
        scriptOn(gm().partner(), "FollowPlayer"), gm().playerAvatar()->getComponent<bc::CharacterAiDriver>()};
    // Enabled by hand first, so that finding them off during the ride proves that the ride stopped
    // them.
    for (bc::Behaviour* w : walkers) w->setEnabled(true);
    bc::GameObject* ride = gm().stageChild(1);
    // Held by pointer because the ride removes this component, while the object that carries it
    // stays as child 0.
    bc::Animator* indicator = animatorOf(ride->child(0));

    gm().sitOnTheLift();
    EXPECT_FALSE(shown(gm().sitInLiftbtn));
    EXPECT_FALSE(shown(gm().joystick));
    runSeconds(0.6);
    EXPECT_TRUE(shown(&gm().imageFade->gameObject())) << "the slow fade";
    EXPECT_FALSE(shown(gm().Lift));
    runSeconds(0.5);
    EXPECT_TRUE(shown(gm().Lift));
    EXPECT_TRUE(shown(ride));
    EXPECT_FALSE(shown(gm().map));
    for (bc::Behaviour* w : walkers) EXPECT_FALSE(w->enabled()) << w->typeName();

    // Brings the ride to about 3.1 s. The later looks are at 6.1 s, with the ride hidden and both
    // characters placed, and at 7.1 s, with the walkers running again.
    runSeconds(2);
    EXPECT_TRUE(gone(indicator)) << "the floor indicator stops where it is";
    EXPECT_TRUE(ride->child(0) != nullptr);
    runSeconds(3);
    EXPECT_FALSE(shown(ride));
    EXPECT_EQ(position(gm().Dealer), position(gm().stageChild(5))) << "the dealer at his place after the ride";
    EXPECT_TRUE(shown(gm().otherPLayers[0]));
    // Children 0 and 1 of this group mark the arrival places of the partner and the player, in
    // that order.
    EXPECT_EQ(position(gm().partner()), position(gm().otherPLayers[0]->child(0)));
    EXPECT_EQ(position(gm().playerAvatar()), position(gm().otherPLayers[0]->child(1)));
    EXPECT_FLOAT_EQ(heading(gm().playerAvatar()), heading(gm().otherPLayers[0]->child(1)));
    EXPECT_FALSE(animatorOf(gm().partner())->getBool("walk"));
    EXPECT_TRUE(gm().inDialogue);

    runSeconds(1);
    for (bc::Behaviour* w : walkers) EXPECT_TRUE(w->enabled()) << w->typeName();
    EXPECT_TRUE(animatorOf(gm().partner())->getBool("walk"));
    EXPECT_FALSE(gm().inDialogue);
    EXPECT_TRUE(shown(gm().joystick));
    EXPECT_TRUE(shown(gm().map));
}

TEST_F(Errands, EachLuggagePressHandlesTheNextRoomAndLaterPressesGatherTheBoxes) {
    struct Room {
        bc::GameObject* set;
        bc::GameObject* box;
    };
    for (int stage : {5, 8, 14}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        playStage(stage);
        GameManager& d = gm();
        // Stage 5 packs: the room sets go and the boxes appear. Stages 8 and 14 unpack, 8 with the
        // new home's own sets and boxes, 14 with the old home's.
        const bool packing = stage == 5, newHome = stage == 8;
        const Room rooms[] = {
            {newHome ? d.HallnewHome : d.Hall[0], newHome ? d.NewHomeBox[0] : d.Box[0]},
            {newHome ? d.BedRoomnewHome : d.BedRoom[0], newHome ? d.NewHomeBox[1] : d.Box[1]},
            {newHome ? d.KitchennewHome : d.Kitchen[0], newHome ? d.NewHomeBox[2] : d.Box[2]},
        };
        for (const Room& r : rooms) {
            // Rooms start in the opposite state to the one a press has to produce, so a press that
            // does nothing fails.
            r.set->setActive(packing);
            r.box->setActive(!packing);
        }
        // The old home's boxes stand packed except when packing (stage 8 too,
        // to show that its room presses leave them alone).
        for (int i = 0; i < 3; ++i) d.Box[i]->setActive(!packing);
        d.Box[3]->setActive(false);

        // Presses 0 to 2 handle one room each and bring the count to 3. Presses 3 and 4 gather the
        // boxes; the second of them shows that gathering can be repeated and leaves the count at
        // 3.
        for (int press = 0; press < 5; ++press) {
            SCOPED_TRACE("press " + std::to_string(press));
            d.inDialogue = true;  // the "clu" goal
            d.cLbtn->setActive(true);
            d.JoySticOff();
            d.collecLagaue();
            EXPECT_FALSE(shown(d.cLbtn));
            EXPECT_FALSE(shown(d.map)) << "the quick fade";
            if (press < 3) {
                runSeconds(1.05);
                EXPECT_EQ(shown(rooms[press].set), !packing);
                EXPECT_EQ(shown(rooms[press].box), packing);
                EXPECT_EQ(d.collectLaguage, press + 1);
                // This ends at 1.05 + 2.9 = 3.95 s and the next run at 4.05 s, so the stick comes
                // back about 4 s after a room press.
                runSeconds(2.9);
                EXPECT_FALSE(shown(d.joystick));
                runSeconds(0.1);
            } else {
                if (press == 3) {
                    // Packed on stage 5, unpacked on 14, untouched on 8.
                    for (int i = 0; i < 3; ++i) EXPECT_EQ(shown(d.Box[i]), packing || newHome);
                    EXPECT_FALSE(shown(d.Box[3]));
                }
                d.discusion->setText("");  // so that each press shows its line afresh
                // From the press, the line comes at 2 s, the panel is gone by 5.1 s and the stick
                // returns between 7.9 and 8.1 s, about twice as late as after a room press.
                const std::vector<ShownLine> lines = recordLines(2.1);
                EXPECT_EQ(texts(lines), Lines{"Now collect all the Box...."});
                ASSERT_FALSE(lines.empty());
                EXPECT_NEAR(lines[0].at, 2, 0.05);
                EXPECT_TRUE(panelShown());
                runSeconds(3);
                EXPECT_FALSE(panelShown());
                // Gathering trades the single boxes for Box[3]. On the fifth press that has
                // already happened, and the same result must hold.
                EXPECT_FALSE(shown(d.Box[0]));
                EXPECT_TRUE(shown(d.Box[3]));
                EXPECT_EQ(d.collectLaguage, 3);
                runSeconds(2.8);
                EXPECT_FALSE(shown(d.joystick));
                runSeconds(0.2);
            }
            EXPECT_TRUE(shown(d.joystick));
            EXPECT_FALSE(d.inDialogue);
        }
    }
}

}  // namespace
}  // namespace director_test
