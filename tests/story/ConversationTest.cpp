// The dealer meeting, the couple's talks, the drive-by and neighbourhood
// remarks, the shop counter, the garden-path talk and the dealer's phone pose.
#include "platform/physics/BoxCollider.h"
#include "platform/OrbitCamera.h"
#include "story/Dealer.h"
#include "story/StoryFixture.h"
#include "story/TalkforHouse.h"

namespace director_test {
namespace {

using Lines = std::vector<std::string>;

// Scripted talks are started directly on the director, game time is run forward, and the label,
// cameras, controls and animator flags are compared with the moment reached. Two helpers do the
// timing: runUntil gives the seconds it took, negative when its limit ran out, and recordLines
// gathers the lines the label changes to during its run, with their times. Text already standing
// in the label is not reported, so tests seed or clear it before a talk.
class Conversations : public StoryTest {
protected:
    // Child 1 of the stage holds the talk's views, looked up by position at the moment of the
    // call. Destroying a view shortens that list, so a test that outlives a view keeps its pointer
    // instead.
    bc::GameObject* view(int i) { return gm().stageChild(1)->child(i); }
    // Damping of the car's body: 10 stands for a car held at a stop, 0.05 for one free to roll.
    float drag() { return gm().car()->getComponent<bc::Rigidbody>()->drag; }
};

// The meeting is sampled at its six lines and then past its end, because the closing steps come
// apart: the panel goes first, and the cutscene follows within the next second.
TEST_F(Conversations, TheDealerMeetingAlternatesTheSpeakerViewsAndEndsOnTheCardCutscene) {
    playStage(2);
    gm().GUION();
    gm().dealerTalk();
    EXPECT_TRUE(shown(gm().SkipDialogueBtn));
    runSeconds(0.2);
    EXPECT_FALSE(shown(gm().TimerBar));
    EXPECT_FALSE(shown(gm().map));

    bc::Animator* dealer = animatorOf(gm().Dealer);
    struct Expected {
        // Counted from the end of the 0.2 s run above, so 1.9 is about 2.1 s after dealerTalk().
        double at;
        const char* line;
        bool dealerView;
        bool talk;
    };
    // The dealer's view goes with his lines, but the talk flag does not follow it to the end: on
    // the card line he is in view with the flag down, while Pick is raised for handing over the
    // card.
    const Expected expected[] = {
        {1.9, "Customer: Oh Hello. Are you Mr. Peter?", false, false},
        {6.9, "Dealer: Yes, I am Peter. How do you know me?", true, true},
        {10.9, "Customer: A friend of mine told me about you. You work with property dealing, right?", false, false},
        {15.9, "Dealer: O yes. A new client. Good day!!", true, true},
        {20.9, "Customer: Please give me your contact number, My Partner will contact you tomorrow", false, false},
        {25.9, "Dealer: Sure. Take my card", true, false},
    };
    double elapsed = 0;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(expected[k].line);
        // The limit of 6 s exceeds the longest gap between lines, 5 s, so a missing line ends the
        // wait with a negative result.
        const double took = runUntil([&] { return gm().discusion->text() == expected[k].line; }, 6);
        ASSERT_GE(took, 0);
        elapsed += took;
        // The waits are added up, so the tolerance applies to the time since the start and small
        // delays cannot pile up unnoticed: the third line is due at 1.9 + 5 + 4 = 10.9.
        EXPECT_NEAR(elapsed, expected[k].at, 0.05);
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(gm().dialogueCount, k) << "showing line k leaves the count at k";
        EXPECT_EQ(shown(view(1)), expected[k].dealerView);
        EXPECT_EQ(shown(view(0)), !expected[k].dealerView);
        EXPECT_EQ(dealer->getBool("talk"), expected[k].talk);
    }
    EXPECT_TRUE(dealer->getBool("Pick"));
    EXPECT_FLOAT_EQ(dealer->getFloat("Take"), 0);
    EXPECT_FALSE(shown(gm().joystick));

    // The last line came at 25.9, so this looks at about 27.95: pose and panel are down while the
    // cutscene is still to come.
    runSeconds(2.05);
    EXPECT_FALSE(dealer->getBool("Pick"));
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(shown(gm().stageTimeline(1)));
    runSeconds(1);
    EXPECT_TRUE(shown(gm().stageTimeline(1))) << "the card hand-over cutscene";
    EXPECT_TRUE(shown(gm().TimerBar));
    EXPECT_FALSE(gm().timer_Text->enabled()) << "the timer runs on unseen";
    EXPECT_FALSE(shown(gm().SkipDialogueBtn));
    EXPECT_FALSE(shown(view(0)));
    EXPECT_FALSE(shown(view(1)));
    EXPECT_TRUE(shown(gm().map));
}

TEST_F(Conversations, PagingTheDealerMeetingLeavesTheDealersTalkPoseAsTheLastStepSetIt) {
    playStage(2);
    gm().setDialogueText();
    gm().dealerTalk();
    ASSERT_GE(runUntil([&] { return gm().dialogueCount == 1; }, 8), 0);
    bc::Animator* dealer = animatorOf(gm().Dealer);
    ASSERT_TRUE(dealer->getBool("talk"));

    gm().skip();
    EXPECT_EQ(gm().discusion->text(), "Customer: A friend of mine told me about you. You work with property dealing, right?");
    runSeconds(20);
    EXPECT_TRUE(dealer->getBool("talk")) << "the stopped meeting never lowered it";
    EXPECT_EQ(gm().dialogueCount, 2);
    EXPECT_FALSE(shown(gm().stageTimeline(1)));
}

// The wording is the same for both pairs and just the speaker labels swap: pair 0 opens with the
// wife, pair 1 with the husband. The name spoken inside the lines is not swapped.
TEST_F(Conversations, TheCouplesTalkNamesTheSpeakersByTheChosenPair) {
    struct Case {
        int stage, pair;
        Lines lines;
    };
    const Case cases[] = {
        {3, 0, {"Wife: Harry you find any house for rent??", "Husband: Yes I found it...",
                "Wife: Ok when we are going to visit the House?",
                "Husband: I will call the dealer then we will visit the house....", "Wife: Harry! Hurry up call him....",
                "Husband: ok"}},
        {3, 1, {"Husband: Harry you find any house for rent??", "Wife: Yes I found it...",
                "Husband: Ok when we are going to visit the House?",
                "Wife: I will call the dealer then we will visit the house....", "Husband: Harry! Hurry up call him....",
                "Wife: ok"}},
        {11, 0, {"Wife: Harry Listen to me...", "Husband: Yes...", "Wife: I dont Like this house there is no garden here.....",
                 "Husband: Ok...what do you want now?",
                 "Wife: Now I will call dealer and ask him for the house that is on ground floor....", "Husband: ok"}},
        {11, 1, {"Husband: Harry Listen to me...", "Wife: Yes...", "Husband: I dont Like this house there is no garden here.....",
                 "Wife: Ok...what do you want now?",
                 "Husband: Now I will call dealer and ask him for the house that is on ground floor....", "Wife: ok"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " pair " + std::to_string(c.pair));
        playStage(c.stage, c.pair);
        ASSERT_EQ(gm().pno, c.pair);
        // A known old text makes a clear visible: stage 3 empties the label at once, stage 11
        // leaves this standing until its first line.
        gm().discusion->setText("an earlier line");
        gm().discubtn->setActive(true);
        gm().btnSound->setActive(true);  // shown by the announcement of the button
        gm().TalkForHouse();
        EXPECT_FALSE(shown(gm().discubtn));
        EXPECT_FALSE(shown(gm().map));
        // Reading the sounds also starts a new list: the click found here does not turn up again
        // in the read after the talk.
        EXPECT_EQ(sounds(), Lines{"click@1"});
        EXPECT_EQ(gm().discusion->text(), c.stage == 3 ? "" : "an earlier line") << "only stage 3 clears the label";

        const std::vector<ShownLine> shownLines = recordLines(23);
        EXPECT_EQ(texts(shownLines), c.lines);
        ASSERT_EQ(shownLines.size(), 6u);
        EXPECT_NEAR(shownLines[0].at, 1, 0.05);
        EXPECT_NEAR(shownLines[5].at, 21, 0.1);
        EXPECT_TRUE(shown(gm().Callbtn)) << "both branches end with the call button";
        EXPECT_FALSE(panelShown());
        EXPECT_FALSE(shown(gm().SkipDialogueBtn));
        EXPECT_EQ(gm().dialogueCount, c.stage == 3 ? 5 : 0) << "only the stage-3 talk counts its lines";
        EXPECT_EQ(sounds(), Lines{"announce@1"});
    }
}

TEST_F(Conversations, TheStage3TalkSwitchesItsTwoCamerasWithTheSpeaker) {
    playStage(3);
    gm().TalkForHouse();
    runSeconds(1.05);
    EXPECT_TRUE(shown(gm().SkipDialogueBtn));
    for (int line = 0; line < 6; ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        // Lines are counted from 0 and the partner answers on the odd ones, which belong to camera
        // 1.
        const bool partnerSpeaks = line % 2 == 1;
        EXPECT_EQ(shown(gm().lvl4TalkCams[1]), partnerSpeaks);
        EXPECT_EQ(shown(gm().lvl4TalkCams[0]), !partnerSpeaks);
        // Starting at 1.05 s, steps of 4 s look 0.05 s after a line appears, the sixth at 21.05.
        // The last step of 1.5 s carries the check past the end of the talk, to 22.55, where both
        // cameras are off.
        runSeconds(line < 5 ? 4 : 1.5);
    }
    EXPECT_FALSE(shown(gm().lvl4TalkCams[0]));
    EXPECT_FALSE(shown(gm().lvl4TalkCams[1]));
}

TEST_F(Conversations, TheShopCounterChatWinsTheStageWithoutTakingCoins) {
    playStage(10);
    // A score above the price named in the chat, so that taking the 10 would show as 60.
    gm().Score = 70;
    gm().TalkForHouse();
    // Stops just short of the end: the third line is the client's and camera 0 is still on, while
    // Success follows within the next 0.3 s.
    const std::vector<ShownLine> lines = recordLines(10.4);
    EXPECT_EQ(texts(lines), (Lines{"Client: How much for this??", "ShopKeeper: 10 dollar sir...", "Client: Ok take your money"}));
    EXPECT_FALSE(gm().Success);
    EXPECT_EQ(gm().dialogueCount, 0);
    EXPECT_TRUE(shown(gm().lvl10DealCams[0]));
    EXPECT_FALSE(shown(gm().lvl10DealCams[1]));

    ASSERT_GE(runUntil([&] { return gm().Success; }, 0.3), 0);
    EXPECT_FALSE(shown(gm().lvl10DealCams[0]));
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(gm().mainCamera->getComponent<bc::OrbitCamera>()->target(), &gm().playerAvatar()->transform());
    EXPECT_EQ(gm().Score, 70);
    // The talk raises Success, but the director reacts to it in a frame of its own, so one step
    // has to pass before timeControl is checked.
    engine.step();
    EXPECT_FALSE(gm().timeControl) << "the director took the success up";
}

TEST_F(Conversations, TheStage10DriveByStopsGiveTheHouseRemarkFirstAndThenTheApartment) {
    playStage(10);
    // Kept as pointers because the first stop removes its view, after which child 0 of the list is
    // no longer the house.
    bc::GameObject* villaView = view(0);
    bc::GameObject* apartmentView = view(1);
    villaView->setActive(false);
    apartmentView->setActive(false);
    const Lines house{"Hmm. this looks like a nice house.", "It seems very expansive though..", "I'll talk to my husband about it.."};
    const Lines apartment{"Apartment in this building would be nice.", "But it'll be really hard to get an apartment here",
                          "Let's go somewhere else.."};
    // There are two views but three stops: the third has no view left and must still give the
    // apartment remark and release the car.
    for (int stop = 0; stop < 3; ++stop) {
        SCOPED_TRACE("stop " + std::to_string(stop));
        // The remark lowers the drag to 0.05, so it is raised again for each stop; otherwise a
        // later stop would pass the drag check without doing anything.
        gm().car()->getComponent<bc::Rigidbody>()->drag = 10;  // the car's "place" goal stopped it
        gm().TalkForHouse2();
        runSeconds(1.05);
        EXPECT_FALSE(shown(gm().map));
        EXPECT_FALSE(shown(&gm().carControlsCanvas->gameObject()));
        EXPECT_TRUE(shown(gm().stageChild(1)));
        if (stop < 2) {
            EXPECT_TRUE(shown(stop == 0 ? villaView : apartmentView));
        }

        EXPECT_EQ(texts(recordLines(12)), stop == 0 ? house : apartment);
        EXPECT_FLOAT_EQ(drag(), 0.05f) << "the car may roll on";
        EXPECT_EQ(gm().cutScene1, 1);
        // Brings the stop to 1.05 + 12 + 1 = 14.05 s. The drag was checked a second earlier,
        // before the controls are required to be back.
        runSeconds(1);
        EXPECT_TRUE(shown(&gm().carControlsCanvas->gameObject()));
        if (stop < 2) {
            EXPECT_TRUE((stop == 0 ? villaView : apartmentView)->isDestroyed()) << "each view goes with its remark";
        }
    }
    EXPECT_EQ(gm().stageChild(1)->childCount(), 0);
}

TEST_F(Conversations, ADriveByStopOutsideStage10IsOnlyAFadeAndKeepsTheCarStopped) {
    playStage(12);
    gm().car()->getComponent<bc::Rigidbody>()->drag = 10;
    gm().discusion->setText("before");
    gm().TalkForHouse2();
    // The whole stop is over within 3.1 s. The seeded text stays in the label, so nothing is
    // recorded.
    EXPECT_TRUE(recordLines(3.1).empty()) << "no remark";
    EXPECT_FLOAT_EQ(drag(), 10);
    EXPECT_EQ(gm().cutScene1, 0);
    EXPECT_TRUE(shown(&gm().carControlsCanvas->gameObject()));
    EXPECT_EQ(gm().stageChild(1)->childCount(), 1) << "its view is gone all the same";
}

TEST_F(Conversations, TheNeighbourhoodRemarksHoldTheControlsOnStage11AndAreAFadeElsewhere) {
    for (int stage : {11, 12}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        playStage(stage);
        gm().JoySticOn();
        bc::Animator* player = animatorOf(gm().playerAvatar());
        // Both gaits are raised so that the talk has something to lower; otherwise the player
        // would count as standing still from the outset.
        player->setBool("walk", true);
        player->setBool("run", true);
        gm().TalkForHouse3();
        EXPECT_TRUE(gm().inDialogue);
        runSeconds(1.05);
        EXPECT_FALSE(player->getBool("walk"));
        EXPECT_FALSE(player->getBool("run"));
        EXPECT_TRUE(shown(gm().joystick)) << "the stick goes only 2 s in";
        runSeconds(1);
        EXPECT_FALSE(shown(gm().joystick));
        // Fetched while the view is still there, since the talk destroys it before the last check.
        bc::GameObject* neighbourhood = gm().stageChild(1)->child(0);
        EXPECT_TRUE(shown(neighbourhood));

        // 2.05 s have passed, so this runs to 13.4 s on stage 11 and to 2.9 s on stage 12. The 0.2
        // s after it crosses the release at 13.5 or 3 s, which pins that moment from both sides.
        const std::vector<ShownLine> lines = recordLines(stage == 11 ? 11.35 : 0.85);
        if (stage == 11)
            EXPECT_EQ(texts(lines), (Lines{"I really like this area.", "Great neighbourhood and a big hospital nearby.",
                                           "Let's just look around more.."}));
        else
            EXPECT_TRUE(lines.empty());
        EXPECT_TRUE(gm().inDialogue);
        runSeconds(0.2);
        EXPECT_FALSE(gm().inDialogue) << (stage == 11 ? "13.5 s" : "3 s") << " after the goal";
        EXPECT_TRUE(shown(gm().joystick));
        // Destroying an object can leave it pending for a while, so both states count as gone.
        EXPECT_TRUE(neighbourhood->isPendingDestroy() || neighbourhood->isDestroyed());
    }
}

TEST_F(Conversations, TheGardenPathTalkRunsForEachPartnerEntryAndHandsOverToChild1) {
    playStage(4);
    // The trigger is built by hand under the stage root and its handler is called directly, so no
    // physics contact has to come about.
    bc::GameObject* band = &engine.createObject("band", gm().stageRoot());
    auto& talk = band->addComponent<TalkforHouse>();
    talk.GM = &gm();
    bc::GameObject* stranger = &engine.createObject("player");
    stranger->setTag("Player");
    bc::GameObject* partner = &engine.createObject("partner");
    partner->setTag("woman");
    auto& strangerBody = stranger->addComponent<bc::BoxCollider>();
    auto& partnerBody = partner->addComponent<bc::BoxCollider>();
    engine.step();

    gm().JoySticOn();
    talk.onTriggerEnter(strangerBody);
    EXPECT_TRUE(shown(gm().joystick)) << "only the partner's tag starts the talk";
    EXPECT_FALSE(panelShown());

    // The second entry shows that the talk is not limited to one run. What the first one changed
    // is put back by hand: the label, child 1 and the stick.
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        gm().discusion->setText("the opening's last line");
        gm().stageChild(1)->setActive(false);
        gm().JoySticOn();
        talk.onTriggerEnter(partnerBody);
        EXPECT_FALSE(shown(gm().joystick));
        EXPECT_TRUE(panelShown());
        // Ends before the closing steps. At 16.6 s the panel is hidden with child 1 still off, and
        // by 17.6 s both are up, so the panel is closed and opened again, not simply left open.
        const std::vector<ShownLine> lines = recordLines(16.4);
        EXPECT_EQ(texts(lines), (Lines{"Yes I find it...", "Ok when we are going to visit the House?",
                                       "I will the dealer then we visit the house....", "Loard! Hury up call him....", "ok"}));
        ASSERT_FALSE(lines.empty());
        EXPECT_NEAR(lines.front().at, 3, 0.05) << "the label's old line stays 3 s";
        runSeconds(0.2);
        EXPECT_FALSE(panelShown());
        EXPECT_FALSE(shown(gm().stageChild(1)));
        runSeconds(1);
        EXPECT_TRUE(panelShown()) << "shown again, with \"ok\" still in it";
        EXPECT_EQ(gm().discusion->text(), "ok");
        EXPECT_TRUE(shown(gm().stageChild(1)));
        EXPECT_FALSE(shown(gm().joystick)) << "child 1 gives it back";
    }
}

TEST_F(Conversations, TheDealerIsOnThePhoneOnlyInStages3And8AndStage2LeavesHimAsHeIs) {
    struct Case {
        int stage;
        bool call;
    };
    // The flag starts out true in all five cases, so finding it false on stages 5 and 11 shows
    // that the script lowered it.
    for (const Case c : {Case{2, true}, Case{3, true}, Case{8, true}, Case{5, false}, Case{11, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        playStage(c.stage);
        bc::GameObject* avatar = &engine.createObject("dealer");
        bc::Animator* own = &avatar->addComponent<bc::Animator>();
        own->setBool("call", true);  // what stage 2 must leave alone
        auto& dealer = avatar->addComponent<Dealer>();
        dealer.GM = &gm();
        // The step starts the script, which takes up the animator on its own object. GM has to be
        // in place by then, as the stage decides the flag.
        engine.step();
        EXPECT_EQ(dealer.heldAnimator(), own);
        EXPECT_EQ(own->getBool("call"), c.call);
    }
}

TEST_F(Conversations, ADisabledDealerKeepsThePreassignedAnimatorForTheDirector) {
    playStage(8);
    bc::GameObject* avatar = &engine.createObject("dealer");
    // A started script would take up this animator, as in the test above. The assigned one sits on
    // a child object, so the two can be told apart.
    avatar->addComponent<bc::Animator>();
    bc::GameObject* rig = &engine.createObject("rig", avatar);
    bc::Animator* assigned = &rig->addComponent<bc::Animator>();
    auto& dealer = avatar->addComponent<Dealer>();
    // Has to come before the first step, which would otherwise start the script.
    dealer.setEnabled(false);
    dealer.GM = &gm();
    dealer.anim = assigned;
    engine.step();
    EXPECT_EQ(animatorHeldBy(avatar, "Dealer"), assigned) << "its start never ran";
}

TEST_F(Conversations, TheCameraNudgeReenablesTheOrbitCameraATenthOfASecondLater) {
    loadStage(6);
    auto* orbit = gm().mainCamera->getComponent<bc::OrbitCamera>();
    // The sequence runs up to its first wait as it is started: the camera is off with no step in
    // between.
    gm().startSequence(gm().camOnOf());
    EXPECT_FALSE(orbit->enabled());
    // The wait is counted in game time: a second of frames at scale 0 adds nothing to it, and 0.12
    // s at scale 1 then covers the tenth of a second.
    engine.setTimeScale(0);
    runSeconds(1);
    EXPECT_FALSE(orbit->enabled()) << "game time stands still";
    engine.setTimeScale(1);
    runSeconds(0.12);
    EXPECT_TRUE(orbit->enabled());
}

}  // namespace
}  // namespace director_test
