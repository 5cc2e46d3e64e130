// The dialogue panel: cutscene lines, the pageable conversation and its
// skip button.
#include "director/DirectorFixture.h"

namespace director_test {
namespace {

using Lines = std::vector<std::string>;

// A conversation as the stage's sequences play it: its next line comes
// after a few seconds unless the player pages on first.
bc::Sequence timedConversation(GameManager* director) {
    // The director pointer is used after the wait, so the director has to outlive the sequence.
    // The timed text differs from the stage's strings, which makes a timed step that still ran
    // easy to see.
    co_await bc::wait(3);
    director->discusion->setText("timed line");
}

// Opens the panel by hand instead of playing a stage's own talk, so the tests control when the
// timed sequence starts.
class Dialogue : public DirectorTest {
protected:
    // The conversation is on its first line, playing by itself.
    void openConversation(int stage) {
        loadStage(stage);
        engine.step();
        gm().setDialogueText();
        gm().discusionbackground->setActive(true);
        gm().SkipDialogueBtn->setActive(true);
        gm().discusion->setText(gm().DialogueString[0]);
        gm().startSequence(timedConversation(&gm()));
        clearRecords();
    }
    std::size_t directorSequences() { return engine.sequences().countOf(&gm()); }
};

TEST_F(Dialogue, SixSkipsPageThroughTheConversationAndCloseItWithTheStagesEndAction) {
    for (int stage : {2, 3, 8}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        openConversation(stage);
        bc::GameObject* views = gm().stageChild(1);
        for (int line = 1; line <= 5; ++line) {
            gm().skip();
            EXPECT_EQ(gm().dialogueCount, line);
            EXPECT_EQ(gm().discusion->text(), gm().DialogueString[line]);
            EXPECT_EQ(directorSequences(), 0u) << "paging stops the timed conversation";
            if (stage == 2) {
                const bool dealerLine = line % 2 == 1;
                EXPECT_EQ(shown(views->child(1)), dealerLine);
                EXPECT_EQ(shown(views->child(0)), !dealerLine);
            }
            runSeconds(0.5);
        }
        // With the five half seconds this makes 5.5 s since the first press, well beyond the 3 s
        // at which the timed text was due.
        runSeconds(3);
        EXPECT_EQ(gm().discusion->text(), gm().DialogueString[5]) << "no timed step ran after the first press";

        gm().skip();  // the last line is on screen: close
        EXPECT_FALSE(shown(gm().discusionbackground));
        EXPECT_FALSE(shown(gm().SkipDialogueBtn));
        if (stage == 2) {
            EXPECT_FALSE(gm().timer_Text->enabled());
            EXPECT_FALSE(shown(views->child(0)));
            EXPECT_FALSE(shown(views->child(1)));
            EXPECT_TRUE(shown(gm().stageTimeline(1)));
        } else if (stage == 3) {
            EXPECT_TRUE(shown(gm().Callbtn));
            EXPECT_TRUE(shown(gm().btnSound));
            EXPECT_EQ(engine.audio().takeRecent(), Lines{"announce@1"});
        } else {
            // The closing press has only marked the call set for destruction, so it still holds
            // index 1 and the delivery index 2. Once it is really gone, the delivery moves up to
            // index 1.
            bc::GameObject* callSet = gm().stageChild(1);
            bc::GameObject* delivery = gm().stageChild(2);
            EXPECT_TRUE(callSet->isPendingDestroy());
            EXPECT_EQ(directorSequences(), 2u) << "the furniture delivery and its fade started";
            runSeconds(1.05);
            EXPECT_TRUE(callSet->isDestroyed());
            EXPECT_EQ(gm().stageChild(1), delivery);
            EXPECT_TRUE(shown(delivery));
        }
    }
}

TEST_F(Dialogue, PagingStopsAFadeWhereItIs) {
    openConversation(3);
    gm().ImageFade();
    runSeconds(0.1);
    const float alpha = gm().imageFade->gameObject().getComponent<bc::CanvasGroup>()->alpha();
    ASSERT_GT(alpha, 0.0f);
    ASSERT_LT(alpha, 1.0f);
    gm().skip();
    runSeconds(3);
    EXPECT_FLOAT_EQ(gm().imageFade->gameObject().getComponent<bc::CanvasGroup>()->alpha(), alpha);
    EXPECT_TRUE(shown(&gm().imageFade->gameObject()));
    EXPECT_FALSE(shown(gm().map)) << "the HUD stays off: the fade never ended";
}

TEST_F(Dialogue, PagedStageThreeNamesTheSpeakersWifeAndHusbandForEitherPair) {
    // Flags 0 and 1 mean pair 1, for which the timed talk gives the last line to the wife. The
    // paged strings do not swap, so five presses still end on the husband.
    store().setInt("car1", 0);
    store().setInt("car2", 1);
    openConversation(3);
    for (int i = 0; i < 5; ++i) gm().skip();
    EXPECT_EQ(gm().discusion->text(), "Husband: ok");
    EXPECT_EQ(gm().DialogueString[0], "Wife: Harry you find any house for rent??");
}

TEST_F(Dialogue, ClosingOnAStageWithoutEndActionOnlyHidesThePanel) {
    openConversation(9);
    // Setting the count to 5 puts the conversation on its last line, so the next press takes the
    // closing path without any paging, and the timed sequence is still counted.
    gm().dialogueCount = 5;
    gm().skip();
    EXPECT_FALSE(shown(gm().discusionbackground));
    EXPECT_TRUE(shown(gm().SkipDialogueBtn));
    EXPECT_EQ(directorSequences(), 1u) << "closing does not stop the sequences";
    gm().skip();
    EXPECT_FALSE(shown(gm().discusionbackground));
    EXPECT_EQ(gm().dialogueCount, 5);
}

TEST_F(Dialogue, SetDialogueTextFillsOnlyTheConversationStages) {
    struct Case {
        int stage;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {2, "Customer: Oh Hello. Are you Mr. Peter?", "Dealer: Sure. Take my card."},
        {3, "Wife: Harry you find any house for rent??", "Husband: ok"},
        {8, "Client: Hello...am i talking to Mr.Peter?", "Client: I am waiting..."},
        {9, "Wife:Harry Listen to me...", "Husband:ok"},
        {5, "scene line", "scene line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        loadStage(c.stage);
        // Placeholder strings show the difference: stage 5 keeps them, while the other stages
        // overwrite the first and last.
        gm().DialogueString.assign(6, "scene line");
        gm().setDialogueText();
        EXPECT_EQ(gm().DialogueString[0], c.first);
        EXPECT_EQ(gm().DialogueString[5], c.last);
        EXPECT_EQ(gm().DialogueString.size(), 6u);
    }
}

TEST_F(Dialogue, CutsceneLinesComeOutInOrderUntilTheListEnds) {
    loadStage(4);
    for (int i = 0; i < 4; ++i) {
        gm().Disscussion();
        EXPECT_EQ(gm().discusion->text(), "Stage 4 line " + std::to_string(i));
    }
    // Stage 4 has four lines, so the fifth call changes nothing and dialogueCounter rests at 4. It
    // is a static member, apart from the dialogueCount used for paging.
    gm().Disscussion();
    EXPECT_EQ(gm().discusion->text(), "Stage 4 line 3");
    EXPECT_EQ(GameManager::dialogueCounter, 4);
    EXPECT_FALSE(shown(gm().discusionbackground)) << "the panel is the cutscene's business";
}

}  // namespace
}  // namespace director_test
