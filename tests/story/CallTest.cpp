// The phone calls to the dealer on stages 3, 8 and 11.
#include "story/StoryFixture.h"

namespace director_test {
namespace {

using Lines = std::vector<std::string>;

// The waits in these tests add up from the press of the call button, so changing one moves the
// later checks too.
class Calls : public StoryTest {
protected:
    // Shows the call button the way the talk before it does, and presses it.
    void pressCall() {
        // The button is shown first, so that finding it hidden afterwards proves the press did it.
        gm().Callbtn->setActive(true);
        gm().btnSound->setActive(true);
        gm().GUION();
        gm().callDealear();
    }
    bc::Animator* caller() { return animatorOf(gm().partner()); }
    // Destruction is deferred: an object can be marked and still exist until a later step, so
    // either state counts as gone.
    bool gone(bc::GameObject* o) { return o->isPendingDestroy() || o->isDestroyed(); }
    // Counts the sequences the director owns; 0 means that no timed step of the director is left
    // to run.
    std::size_t directorSequences() { return engine.sequences().countOf(&gm()); }
};

TEST_F(Calls, TheHouseCallsOnStages3And11AskTheirOwnQuestionAndWinTheStage) {
    const Lines advertised{"Client: Hello...am i talking to Mr.Peter?", "Dealer: Yes....peter speaking....How can I help you?",
                           "Client: I have Seen the advertisement of a house on rent. I want that",
                           "Dealer: Ok Sir! can you meet me tomorrow at 10:00 AM. i will show you that House...",
                           "Client: ok...We will come tomorrow...."};
    const Lines groundFloor{"Client: Hello Mr.Peter I am Lord", "Dealer: Yes....Mr Lord....How can I help you?",
                            "Client: Will you please show us the House that is at Groud Floor.",
                            "Dealer: Yes. meet me tomorrow.....I will show you..", "Client: ok...we will come to you tomorrow"};
    for (int stage : {3, 11}) {
        for (int pair : {0, 1}) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " pair " + std::to_string(pair));
            playStage(stage, pair);
            bc::GameObject* callSet = gm().stageChild(1);
            // Handset 0 starts visible so that the call can be seen to hide it and, at the end, to
            // bring it back.
            gm().phone[0]->setActive(true);
            pressCall();
            EXPECT_EQ(sounds(), Lines{"click@1"});
            EXPECT_FALSE(shown(gm().Callbtn));
            EXPECT_FALSE(shown(gm().map));
            runSeconds(0.6);
            EXPECT_TRUE(shown(&gm().imageFade->gameObject())) << "the slow fade";

            // Recording starts 0.6 s after the press, so a line at 0.4 came 1 s after it and one
            // at 20.4 came 21 s after it. Five lines in those 20 s means four gaps of 5 s on
            // average.
            const std::vector<ShownLine> lines = recordLines(21.5);
            EXPECT_EQ(texts(lines), stage == 3 ? advertised : groundFloor);
            ASSERT_EQ(lines.size(), 5u);
            EXPECT_NEAR(lines[0].at, 0.4, 0.05) << "1 s after the press";
            EXPECT_NEAR(lines[4].at, 20.4, 0.1);
            EXPECT_TRUE(shown(callSet));
            EXPECT_FALSE(shown(gm().phone[0]));
            // Pair 0 holds handset 1 and pair 1 holds handset 3; handset 2 shows for both.
            EXPECT_EQ(shown(gm().phone[1]), pair == 0);
            EXPECT_EQ(shown(gm().phone[3]), pair == 1);
            EXPECT_TRUE(shown(gm().phone[2]));
            EXPECT_TRUE(caller()->getBool("call"));
            EXPECT_FALSE(caller()->getBool("sit"));
            EXPECT_FALSE(shown(gm().SkipDialogueBtn)) << "this call is not pageable";
            EXPECT_EQ(gm().dialogueCount, 0);

            // Now 0.6 + 21.5 + 1 = 23.1 s after the press: the clean-up is done but the stage is
            // not yet won.
            runSeconds(1);
            EXPECT_FALSE(panelShown());
            EXPECT_TRUE(gone(callSet));
            EXPECT_TRUE(shown(gm().phone[0]));
            EXPECT_FALSE(shown(gm().phone[1]));
            EXPECT_FALSE(shown(gm().phone[3]));
            EXPECT_FALSE(caller()->getBool("call"));
            EXPECT_TRUE(caller()->getBool("sit"));
            EXPECT_FALSE(gm().Success);

            const double toSuccess = runUntil([&] { return gm().Success; }, 1.1);
            EXPECT_GT(toSuccess, 0) << "24 s after the press";
            EXPECT_FALSE(shown(gm().map));
            EXPECT_FALSE(shown(gm().Callbtn)) << "nothing in the call shows it again";
        }
    }
}

TEST_F(Calls, TheFurnitureCallCountsItsLinesAndGoesOnWithTheDelivery) {
    playStage(8, 1);
    bc::GameObject* callSet = gm().stageChild(1);
    bc::GameObject* truck = gm().stageChild(2);
    pressCall();
    // The first line is already on screen at 1.05 s, which is why the recording below starts with
    // the second one and holds four.
    runSeconds(1.05);
    EXPECT_TRUE(shown(gm().SkipDialogueBtn));
    EXPECT_TRUE(shown(callSet));
    EXPECT_TRUE(shown(gm().phone[3])) << "pair 1's handset";
    EXPECT_FALSE(shown(gm().phone[1]));
    EXPECT_TRUE(caller()->getBool("call"));
    EXPECT_EQ(gm().discusion->text(), "Client: Hello...am i talking to Mr.Peter?");
    EXPECT_EQ(gm().dialogueCount, 0);

    const std::vector<ShownLine> lines = recordLines(20.9);
    EXPECT_EQ(texts(lines), (Lines{"Dealer: Yes....peter speaking....How can I help you?",
                                   "Client: I have order some chiars .how much time it will take to reach my home",
                                   "Dealer: sir vehicle is on way to your home...", "Client: ok...thanks...."}));
    // The count is the index of the line on screen, 0 to 4 here, and skip() pages on from it.
    EXPECT_EQ(gm().dialogueCount, 4) << "line 4 on screen";
    runSeconds(1);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(shown(gm().SkipDialogueBtn));
    runSeconds(1);
    EXPECT_TRUE(gone(callSet));
    EXPECT_FALSE(shown(gm().phone[1]));
    EXPECT_FALSE(shown(gm().phone[3]));
    EXPECT_TRUE(shown(gm().phone[0]));
    EXPECT_FALSE(caller()->getBool("call"));
    EXPECT_FALSE(shown(truck));

    // About 26 s after the press in total; the truck was still hidden at about 24 s, so the
    // delivery follows the call after a pause.
    runSeconds(2.1);
    EXPECT_TRUE(shown(truck)) << "the delivery cutscene shows the truck";
    EXPECT_FALSE(gm().Success) << "stage 8 goes on";
}

TEST_F(Calls, PagingTheFurnitureCallShowsTheWaitingLineAndTheNextPressStartsTheDelivery) {
    playStage(8);
    gm().phone[0]->setActive(true);
    bc::GameObject* callSet = gm().stageChild(1);
    pressCall();
    ASSERT_GE(runUntil([&] { return gm().discusion->text() == "Client: ok...thanks...."; }, 23), 0);

    gm().skip();
    EXPECT_EQ(gm().discusion->text(), "Client: I am waiting...");
    EXPECT_EQ(directorSequences(), 0u) << "the call stopped";
    runSeconds(5);
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(shown(gm().SkipDialogueBtn));

    gm().skip();
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(shown(gm().SkipDialogueBtn));
    EXPECT_TRUE(gone(callSet));
    EXPECT_GT(directorSequences(), 0u) << "the delivery cutscene";
    // Putting handset 0 back is a late step of the timed call, and that sequence was stopped
    // before reaching it.
    EXPECT_TRUE(shown(gm().phone[1])) << "the handsets stay as the call left them";
    EXPECT_FALSE(shown(gm().phone[0]));
}

}  // namespace
}  // namespace director_test
