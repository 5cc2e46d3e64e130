// The avatar's goal reactions, one row per tag: what each shows, hides,
// consumes, advances and which flags it sets.
#include <functional>

#include "characters/WalkFixture.h"
#include "platform/ui/Image.h"

namespace walk_test {
namespace {

// Runs the avatar's goal reactions from a table with one row per case, then covers in separate
// tests what a row cannot express. For each row the runner loads the stage, builds a route of two
// goals, calls the row's prepare step and sends the trigger event to the avatar's Woman. It
// compares the four outcomes shared by all rows before the row's own check, since that check may
// step time and change them. The later tests deal with frame timing, real physics contact, stored
// scores and the dealer talk.
class TagReaction;
using Check = std::function<void(TagReaction&, bc::GameObject* goal)>;

// One row of the table. The four flags are compared for each row, so a row's check needs to cover
// only what is particular to its tag.
struct TagCase {
    // Becomes the test's name after characters other than letters and digits are replaced, so it
    // must stay unique after that.
    const char* name;
    const char* tag;
    int stage;
    // True if the goal is destroyed or waiting for destruction right after the event, before a
    // frame has passed.
    bool consumes;
    // True if the second goal of the route is shown afterwards.
    bool advances;
    bool joystickOff;
    bool inDialogue;
    // Called without a test for empty, so a row with nothing to add must pass noMore; an empty
    // std::function would throw.
    Check check;
    Check prepare = nullptr;  // before the avatar walks in
    bool byDealer = false;    // stage 13: the dealer's Woman is the live one
};

// The rows' checks reach the fixture through these.
class TagReaction : public WalkTest, public ::testing::WithParamInterface<TagCase> {
public:
    // The rows' lambdas are not members of the fixture and cannot reach its protected helpers, so
    // these public forwards open them up.
    GameManager& director() { return gm(); }
    bc::SettingsStore& settings() { return store(); }
    Woman& womanOf(bc::GameObject* avatar) { return woman(avatar); }
    bc::Animator& anim(bc::GameObject* o) { return animatorOf(o); }
    std::vector<std::string> takeSounds() { return sounds(); }
    std::vector<std::string> takeWarnings() { return warnings(); }
    void step() { engine.step(); }
    void run(double seconds) { runSeconds(seconds); }
};

void noMore(TagReaction&, bc::GameObject*) {}

void expectSameRotation(bc::GameObject* a, bc::GameObject* b) {
    // The absolute value is needed because a quaternion and its negative describe the same
    // rotation.
    EXPECT_GT(std::abs(glm::dot(a->transform().rotation(), b->transform().rotation())), 0.99999f);
}

// Reads the image component's own switch, which can be off while its object is still active.
bool imageOn(bc::GameObject* o) { return o->getComponent<bc::Image>()->enabled(); }

// The quick fade hides the HUD at once; the slow fade leaves it.
void expectQuickFade(TagReaction& t) {
    // Read before the step: the HUD must already be hidden when the event returns, while the fade
    // image is expected only a frame later.
    EXPECT_FALSE(shown(t.director().map)) << "the quick fade hides the HUD";
    t.step();
    EXPECT_TRUE(shown(&t.director().imageFade->gameObject()));
}
void expectSlowFade(TagReaction& t) {
    EXPECT_TRUE(shown(t.director().map)) << "the slow fade leaves the HUD";
    t.step();
    EXPECT_TRUE(shown(&t.director().imageFade->gameObject()));
}

// The stop's own first line, a second after the goal, tells which stop began.
void expectStopHandedOn(TagReaction& t, bc::GameObject* goal, const char* firstLine) {
    EXPECT_FALSE(shown(goal->child(0))) << "the marker goes";
    // The Woman that was touched keeps the goal in g. In stage 13 that is the dealer's; for
    // nullptr the fixture takes the player avatar's.
    EXPECT_EQ(t.womanOf(t.director().Level == 13 ? t.director().Dealer : nullptr).g, goal);
    // A little more than the one second, so that the first line is up and a following one has not
    // yet replaced it.
    t.run(1.05);
    EXPECT_TRUE(shown(t.director().discusionbackground));
    EXPECT_EQ(t.director().discusion->text(), firstLine);
}

// Raises both flags beforehand, so that finding them down later proves that the reaction cleared
// them.
void setWalking(bc::Animator& a) {
    a.setBool("walk", true);
    a.setBool("run", true);
}

// The values after the stage are, in order: consumes, advances, joystickOff, inDialogue. Then come
// the check and, where needed, the prepare step and the dealer flag.
const TagCase kCases[] = {
    {"piks", "piks", 3, true, true, false, false, noMore},
    {"CoinCollection", "CoinCollection", 9, true, true, false, false,
     [](TagReaction& t, bc::GameObject*) {
         // One goal is worth twenty coins, and the score starts at 0 here.
         EXPECT_EQ(t.director().Score, 20);
         EXPECT_EQ(t.director().ScoreText->text(), "20");
         EXPECT_TRUE(shown(t.director().coinColection1)) << "the avatar's flash";
         EXPECT_FALSE(shown(t.director().coinColection)) << "that one is the car's";
         // A single sound for the whole goal, not one for each of the twenty coins.
         EXPECT_EQ(t.takeSounds(), std::vector<std::string>{"touch@1"});
     }},
    {"Plants", "Plants", 9, true, true, true, false,
     [](TagReaction& t, bc::GameObject*) {
         GameManager& d = t.director();
         // The minimap is switched off piece by piece: three images by their component and one
         // child as an object. Hiding the whole map would not satisfy the checks on the parts.
         EXPECT_FALSE(imageOn(d.map->child(0)));
         EXPECT_FALSE(shown(d.map->child(0)->child(0)));
         EXPECT_FALSE(imageOn(d.map->child(0)->child(1)));
         EXPECT_FALSE(imageOn(d.map->child(1)));
         EXPECT_TRUE(shown(d.TimerBar)) << "only the minimap's images go";
         EXPECT_TRUE(shown(d.pausebutton));
         EXPECT_FALSE(shown(d.mainCam));
         EXPECT_FALSE(shown(d.mainCamera));
         EXPECT_TRUE(d.twoDCheck);
         EXPECT_TRUE(shown(d.level2Obj[13]));
         EXPECT_TRUE(shown(d.stageTimeline(1)));
     },
     [](TagReaction& t, bc::GameObject*) {
         // Both are switched on first, since the check that they stay visible would otherwise say
         // nothing about the reaction.
         t.director().TimerBar->setActive(true);
         t.director().pausebutton->setActive(true);
     }},
    {"piksFirst shows the whole list", "piksFirst", 9, true, false, false, false,
     [](TagReaction& t, bc::GameObject*) {
         EXPECT_TRUE(shown(t.director().stageChild(0)));
     },
     [](TagReaction& t, bc::GameObject* goal) {
         // As a child of the list the goal would be hidden along with it in the next line. Moved
         // to the stage root, it stays active while the list is off.
         goal->setParent(t.director().stageRoot());  // it lies outside the list
         t.director().stageChild(0)->setActive(false);
     }},
    {"PhoneCall", "PhoneCall", 8, true, true, true, false,
     [](TagReaction& t, bc::GameObject*) {
         EXPECT_TRUE(shown(t.director().Callbtn));
         EXPECT_FALSE(t.anim(t.director().partner()).getBool("walk"));
         EXPECT_FALSE(t.anim(t.director().partner()).getBool("run"));
     },
     [](TagReaction& t, bc::GameObject*) { setWalking(t.anim(t.director().partner())); }},
    {"buycar without car 1 offers the purchase", "buycar", 3, true, true, true, false,
     [](TagReaction& t, bc::GameObject* goal) {
         // Car 1 has not been stored as owned in this row, so the purchase panel opens and not the
         // choice of cars.
         EXPECT_TRUE(shown(t.director().buyCarPanel));
         EXPECT_FALSE(shown(t.director().selectCar));
         EXPECT_FALSE(shown(t.director().Indoor));
         EXPECT_TRUE(t.director().sittingInCar);
         // The tag is cleared at once because the goal itself lives on until the end of the frame
         // and could be touched again.
         EXPECT_EQ(goal->tag(), "Untagged");
         EXPECT_EQ(t.takeSounds(), std::vector<std::string>{"announce@1"});
     }},
    {"buycar with car 1 owned offers the choice", "buycar", 3, true, true, true, false,
     [](TagReaction& t, bc::GameObject*) {
         EXPECT_TRUE(shown(t.director().selectCar));
         EXPECT_FALSE(shown(t.director().buyCarPanel));
     },
     [](TagReaction& t, bc::GameObject*) { t.settings().setInt("UnlockCar10", 7); }},
    {"car", "car", 6, true, true, true, false,
     [](TagReaction& t, bc::GameObject* goal) {
         GameManager& d = t.director();
         EXPECT_TRUE(d.sittingInCar);
         EXPECT_EQ(goal->tag(), "Untagged");
         EXPECT_FALSE(shown(d.Indoor));
         EXPECT_TRUE(d.car()->getComponent<bc::CarController>()->enabled());
         // The partner must stop following on foot, so both its walking script and its agent have
         // to be off.
         EXPECT_FALSE(d.partner()->getComponent<walkingPlayer>()->enabled());
         EXPECT_FALSE(d.partner()->getComponent<bc::NavAgent>()->enabled());
         EXPECT_TRUE(shown(d.sitCarbtn));
         EXPECT_EQ(t.takeSounds(), std::vector<std::string>{"announce@1"});
     },
     [](TagReaction& t, bc::GameObject*) {
         // The fixture builds the partner with both of these disabled, so they are enabled here
         // for the reaction to have something to switch off.
         t.director().partner()->getComponent<walkingPlayer>()->setEnabled(true);
         t.director().partner()->getComponent<bc::NavAgent>()->setEnabled(true);
     }},
    {"clu", "clu", 5, true, true, true, true,
     [](TagReaction& t, bc::GameObject*) {
         bc::Animator& a = t.anim(t.director().partner());
         EXPECT_FALSE(a.getBool("walk"));
         EXPECT_FALSE(a.getBool("run"));
         EXPECT_TRUE(a.getBool("Idel"));
         EXPECT_FALSE(a.getBool("idle")) << "\"Idel\" is its own parameter";
         EXPECT_TRUE(shown(t.director().cLbtn));
     },
     [](TagReaction& t, bc::GameObject*) { setWalking(t.anim(t.director().partner())); }},
    {"bathDoor", "bathDoor", 12, true, true, false, false, noMore},
    {"stop -1", "-1", 13, false, false, true, true,
     [](TagReaction& t, bc::GameObject* goal) {
         EXPECT_FALSE(t.anim(t.director().partner()).getBool("walk"));
         EXPECT_FALSE(t.anim(t.director().playerAvatar()).getBool("walk"));
         // This helper steps a frame, so the walk flags are read before it, straight after the
         // event.
         expectQuickFade(t);
         expectStopHandedOn(t, goal, "Dealer:This is Garden..");
     },
     [](TagReaction& t, bc::GameObject*) {
         setWalking(t.anim(t.director().partner()));
         setWalking(t.anim(t.director().playerAvatar()));
     },
     true},
    {"stop 0", "0", 13, false, false, true, true,
     [](TagReaction& t, bc::GameObject* goal) {
         EXPECT_FALSE(t.director().partner()->getComponent<bc::NavAgent>()->enabled());
         EXPECT_FALSE(t.anim(t.director().partner()).getBool("walk"));
         expectSlowFade(t);
         expectStopHandedOn(t, goal, "Dealer:This is hall..");
     },
     [](TagReaction& t, bc::GameObject*) {
         // The agent is disabled by the fixture; without this line the check that it is off would
         // pass on its own.
         t.director().partner()->getComponent<bc::NavAgent>()->setEnabled(true);
         setWalking(t.anim(t.director().partner()));
     },
     true},
    {"stop 1", "1", 13, false, false, true, true,
     [](TagReaction& t, bc::GameObject* goal) {
         EXPECT_FALSE(t.anim(t.director().partner()).getBool("walk"));
         expectSlowFade(t);
         expectStopHandedOn(t, goal, "Dealer:This is the BedRoom....");
     },
     nullptr, true},
    {"stop 2", "2", 13, false, false, true, true,
     [](TagReaction& t, bc::GameObject* goal) {
         expectQuickFade(t);
         expectStopHandedOn(t, goal, "Dealer:This is the bed room..");
     },
     nullptr, true},
    {"stop 3", "3", 13, false, false, true, true,
     [](TagReaction& t, bc::GameObject* goal) {
         expectSlowFade(t);
         expectStopHandedOn(t, goal, "Dealer:This is your kitchen");
     },
     nullptr, true},
    {"takeTea", "takeTea", 11, true, true, true, true,
     [](TagReaction& t, bc::GameObject*) {
         GameManager& d = t.director();
         // The fixture puts cups[4] at (104, 0, 5) with a yaw of 40 degrees, far from the goal at
         // z = 10, so a match means that the avatar was moved there.
         EXPECT_EQ(d.playerAvatar()->transform().position(), d.cups[4]->transform().position());
         expectSameRotation(d.playerAvatar(), d.cups[4]);
         EXPECT_EQ(t.anim(d.playerAvatar()).getFloat("Forward"), 0);
         EXPECT_EQ(t.anim(d.playerAvatar()).getFloat("Turn"), 0);
         EXPECT_TRUE(shown(d.takeTeaCupbtn));
         EXPECT_EQ(t.takeSounds(), std::vector<std::string>{"announce@1"});
     },
     [](TagReaction& t, bc::GameObject*) {
         // Nonzero blend values stand for an avatar still in motion; the reaction has to bring
         // both to 0.
         t.anim(t.director().playerAvatar()).setFloat("Forward", 0.5f);
         t.anim(t.director().playerAvatar()).setFloat("Turn", 0.2f);
     }},
    {"passTea stands before the armchair and never advances", "passTea", 11, true, false, true, true,
     [](TagReaction& t, bc::GameObject*) {
         GameManager& d = t.director();
         // The spot is cups[5] here, at (105, 0, 5), and not the cups[4] of takeTea.
         EXPECT_EQ(d.playerAvatar()->transform().position(), d.cups[5]->transform().position());
         EXPECT_TRUE(shown(d.passTeaCupbtn));
     }},
    {"passTea in stage 10 stands at its own spot", "passTea", 10, true, false, true, true,
     [](TagReaction& t, bc::GameObject*) {
         GameManager& d = t.director();
         // The same tag uses a different spot in stage 10, so the stage has to be looked at as
         // well as the tag.
         EXPECT_EQ(d.playerAvatar()->transform().position(), d.Lvl10WomenPosition->transform().position());
         expectSameRotation(d.playerAvatar(), d.Lvl10WomenPosition);
     }},
    {"dealerTalk", "dealerTalk", 2, true, false, true, true,
     [](TagReaction& t, bc::GameObject* goal) {
         GameManager& d = t.director();
         EXPECT_EQ(d.playerAvatar()->transform().position(), goal->transform().position());
         // Child 3 is the side point and moves with the avatar, so the partner must end beside the
         // place where the player now stands, not where the player was before.
         EXPECT_EQ(d.partner()->transform().position(), d.playerAvatar()->child(3)->transform().position());
         // The partner's follower is turned from the player to the dealer for the talk.
         EXPECT_EQ(d.partner()->getComponent<FollowPlayer>()->target, &d.Dealer->transform());
         EXPECT_FALSE(d.joystick->child(0)->child(0)->child(0)->getComponent<bc::Image>()->enabled())
             << "the on-screen stick control is switched off";
         EXPECT_TRUE(shown(d.SkipDialogueBtn)) << "the talk with the dealer begins";
     }},
    {"place hands over to the remarks", "place", 11, true, true, false, true,
     [](TagReaction& t, bc::GameObject*) {
         bc::Animator& a = t.anim(t.director().playerAvatar());
         EXPECT_FALSE(a.getBool("walk"));
         EXPECT_FALSE(a.getBool("run"));
         EXPECT_TRUE(a.getBool("Idel"));
     },
     [](TagReaction& t, bc::GameObject*) { setWalking(t.anim(t.director().playerAvatar())); }},
    {"an unknown tag does nothing", "Pick", 3, false, false, false, false, noMore},
    {"the avatar's own tag does nothing", "Player", 3, false, false, false, false, noMore},
};

TEST_P(TagReaction, RunsItsSteps) {
    const TagCase& c = GetParam();
    playStage(c.stage);
    bc::GameObject* reactor = c.byDealer ? gm().Dealer : gm().playerAvatar();
    // The dealer or the avatar must be active for its Woman to react.
    reactor->setActive(true);
    // The second goal is only there to show whether the list advances; its own reaction does not
    // run.
    auto goals = route({c.tag, "bathDoor"});
    if (c.prepare) c.prepare(*this, goals[0]);
    // Loading and preparing may leave sounds and warnings behind. Emptying both records here makes
    // a row's sound check see the reaction alone.
    takeWarnings();
    takeSounds();

    // The event is called directly, without physics and without a frame, so the expectations below
    // see the state at the moment the reaction returns.
    woman(reactor).onTriggerEnter(volumeOf(goals[0]));

    EXPECT_EQ(consumed(goals[0]), c.consumes);
    EXPECT_EQ(shown(goals[1]), c.advances);
    EXPECT_EQ(shown(gm().joystick), !c.joystickOff);
    EXPECT_EQ(gm().inDialogue, c.inDialogue);
    c.check(*this, goals[0]);
}

INSTANTIATE_TEST_SUITE_P(EveryTag, TagReaction, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    // Test names allow only letters, digits and underscores. Each other character becomes its own
    // underscore, so "stop -1" turns into stop__1 and stays apart from stop_1.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

class Reactions : public WalkTest {};

TEST_F(Reactions, ADisabledWomanIgnoresEveryGoal) {
    playStage(3);
    auto goals = route({"piks", "bathDoor"});
    woman().setEnabled(false);
    // The event reaches the method even though the component is off, so the method itself has to
    // look at the enabled flag.
    reach(goals[0]);
    EXPECT_FALSE(consumed(goals[0]));
    EXPECT_FALSE(shown(goals[1]));
}

TEST_F(Reactions, AConsumedGoalIsGoneAtTheEndOfTheFrameAndTheNextIsFirst) {
    playStage(3);
    auto goals = route({"piks", "bathDoor"});
    reach(goals[0]);
    // Destruction waits for the end of the frame. Code that looks for the next goal during a
    // reaction must therefore count the old one, at index 0, and take index 1.
    EXPECT_EQ(gm().stageChild(0)->child(1), goals[1]) << "until the end of the frame the old goal still counts";
    engine.step();
    EXPECT_TRUE(goals[0]->isDestroyed());
    EXPECT_EQ(gm().stageChild(0)->child(0), goals[1]);
}

TEST_F(Reactions, TheLastGoalRevealsTheEndMarker) {
    playStage(12);
    auto goals = route({"bathDoor"});
    reach(goals[0]);
    // The marker follows the last goal in the list, so advancing past that goal reaches it like
    // any other entry.
    EXPECT_TRUE(shown(endMarker()));
    EXPECT_TRUE(warnings().empty());
}

TEST_F(Reactions, WalkingIntoAGoalRunsItsReactionThroughThePhysics) {
    playStage(12);
    auto goals = route({"bathDoor", "bathDoor"});
    // At 3 m the avatar is clear of the goal: the radii of 0.8 m and 0.3 m meet only at 1.1 m.
    gm().playerAvatar()->transform().setPosition(goals[0]->transform().position() + bc::Vec3(0, 0, -3));
    engine.step();
    EXPECT_FALSE(consumed(goals[0]));
    gm().playerAvatar()->transform().setPosition(goals[0]->transform().position());
    // One step covers both the contact and the end of the frame, so the goal is already destroyed
    // and not just waiting.
    engine.step();
    EXPECT_TRUE(goals[0]->isDestroyed());
    EXPECT_TRUE(shown(goals[1]));
}

TEST_F(Reactions, CoinFlashShowsForOneSecond) {
    playStage(9);
    auto goals = route({"CoinCollection", "CoinCollection"});
    reach(goals[0]);
    EXPECT_TRUE(shown(gm().coinColection1));
    // 0.95 s and then 0.1 s more put the two checks on either side of one second.
    runSeconds(0.95);
    EXPECT_TRUE(shown(gm().coinColection1));
    runSeconds(0.1);
    EXPECT_FALSE(shown(gm().coinColection1));
}

TEST_F(Reactions, ACoinGoalAtFiveHundredCountsToFiveHundredAndTwentyAndStoresItOnce) {
    // Set before the stage is loaded, so that the director starts from 500.
    store().setInt("TotalScore", 500);
    playStage(9);
    auto goals = route({"CoinCollection", "CoinCollection"});
    // Loading may already have written the total, so only the difference across the reaction is
    // counted.
    const int writesBefore = storeWrites("TotalScore");
    reach(goals[0]);
    EXPECT_EQ(gm().Score, 520);
    EXPECT_EQ(gm().ScoreText->text(), "520");
    EXPECT_EQ(store().getInt("TotalScore"), 520);
    EXPECT_EQ(storeWrites("TotalScore") - writesBefore, 1) << "stored once, after the twentieth coin";
    // Lets the first goal leave the list, so that the second is at index 0 when it is reached.
    engine.step();
    gm().playerAvatar()->transform().setPosition(goals[1]->transform().position());
    reach(goals[1]);
    EXPECT_EQ(gm().ScoreText->text(), "540");
    EXPECT_EQ(store().getInt("TotalScore"), 540);
}

// Two avatars with a live Woman touch a get-in goal in the same physics
// step: the first retags it, so the second does not react again (the button
// sound would play twice).
TEST_F(Reactions, GetInGoalsAreRetaggedAgainstASecondTouchInTheSameFrame) {
    for (const char* tag : {"buycar", "car"}) {
        SCOPED_TRACE(tag);
        playStage(3);
        // The fixture disables the partner's Woman; with it on, two of them can react to one goal.
        woman(gm().partner()).setEnabled(true);
        auto goals = route({tag, "piks"});
        const bc::Vec3 at = goals[0]->transform().position();
        // Both avatars are put inside the 0.8 m volume before the one step below, so their
        // contacts fall in the same physics step.
        gm().playerAvatar()->transform().setPosition(at);
        gm().partner()->transform().setPosition(at + bc::Vec3(0.2f, 0, 0));
        // Drops sounds recorded earlier, so that exactly one entry afterwards means one reaction.
        sounds();
        engine.step();
        EXPECT_TRUE(goals[0]->isDestroyed());
        EXPECT_EQ(sounds(), std::vector<std::string>{"announce@1"});
    }
}

TEST_F(Reactions, DealerTalkStartsTheTalkOnlyForThePlayerAvatars) {
    EXPECT_TRUE(Woman::opensDealerTalk("rp_lunara_animated_003_idling"));
    EXPECT_TRUE(Woman::opensDealerTalk("ManANew"));
    EXPECT_FALSE(Woman::opensDealerTalk("HusbandPair0"));
    // "ManA" is only the beginning of "ManANew", so the whole name has to match.
    EXPECT_FALSE(Woman::opensDealerTalk("ManA"));
    for (int pair : {0, 1}) {
        SCOPED_TRACE(pair);
        // The pair decides which of the two player avatars is live, so the loop covers both names
        // that open the talk.
        playStage(2, pair);
        auto goals = route({"dealerTalk", "piks"});
        reach(goals[0]);
        EXPECT_TRUE(consumed(goals[0])) << gm().playerAvatar()->name();
        EXPECT_TRUE(shown(gm().SkipDialogueBtn));
    }
}

TEST_F(Reactions, DealerTalkReachedByAnotherAvatarPlacesTheCoupleAndKeepsTheGoal) {
    playStage(8);
    auto goals = route({"dealerTalk", "piks"});
    // With pair 0 this avatar is "HusbandPair0", a name that does not open the talk.
    Woman& partners = woman(gm().partner());
    partners.setEnabled(true);
    partners.onTriggerEnter(volumeOf(goals[0]));
    // It is the player avatar that is placed on the goal, although the partner touched it.
    EXPECT_EQ(gm().playerAvatar()->transform().position(), goals[0]->transform().position());
    EXPECT_EQ(gm().partner()->getComponent<FollowPlayer>()->target, &gm().Dealer->transform());
    EXPECT_TRUE(gm().inDialogue);
    EXPECT_FALSE(shown(gm().joystick));
    EXPECT_FALSE(consumed(goals[0])) << "the goal stays for another try";
    EXPECT_FALSE(shown(gm().SkipDialogueBtn)) << "no talk begins";
}

TEST_F(Reactions, StartTakesTheOwnAnimatorAndStartsGameTime) {
    playStage(3);
    // Set after playStage(), which puts the time scale back to 1. The new component has to start
    // and restore the scale even though time stands still.
    engine.setTimeScale(0);
    bc::GameObject& figure = engine.createObject("figure");
    auto& own = figure.addComponent<bc::Animator>();
    auto& w = figure.addComponent<Woman>();
    w.GM = &gm();
    engine.step();
    // The test leaves anim unset, so the value must come from the component's own start.
    EXPECT_EQ(w.anim, &own);
    EXPECT_EQ(engine.timeScale(), 1);
}

}  // namespace
}  // namespace walk_test
