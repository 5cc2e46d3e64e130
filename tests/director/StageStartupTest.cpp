// The game scene's start-up: what each stage sets up, and the keys it reads.
#include "director/DirectorFixture.h"

namespace director_test {
namespace {

// Loads stages through the fixture and checks the state that start-up leaves behind: visible
// objects, enabled components, camera and minimap targets, timer and stored keys. A test writes
// its keys to the store first, then calls loadStage() or load(), then reads the director through
// gm(). The store survives a load, so an earlier load can change a later one, as the rent and the
// park plants do. The last tests call the director's own methods after start-up and run
// checkDirectorScene() on damaged scenes.
constexpr float kFrame = 1.0f / 60;

class StageStartup : public DirectorTest {
protected:
    // Everything `Levels_Positions` moves stands at the stage's start places.
    void expectPlaced(int stage) {
        GameManager& d = gm();
        // The place number selects the start position within the stage; the heading is shared by
        // all five actors. The actors are looked up at call time, so playerAvatar(), partner() and
        // car() follow the pair and car of the current load.
        const struct {
            bc::GameObject* actor;
            int place;
        } actors[] = {{d.playerAvatar(), 1}, {d.partner(), 2}, {d.child, 3}, {d.Dealer, 4}, {d.car(), 5}};
        for (const auto& a : actors) {
            EXPECT_EQ(position(a.actor), startPosition(stage, a.place)) << a.actor->name();
            // Positions are compared exactly, headings within 1e-3. The actor's name goes into the
            // message because the five actors share these two assertions.
            EXPECT_NEAR(heading(a.actor), startHeading(stage), 1e-3) << a.actor->name();
        }
    }
    // The script has to be on the object, since the result of scriptOn() is dereferenced
    // unchecked. Where start-up removes a script, as in stages 4 and 13, the checks compare
    // scriptOn() with nullptr instead.
    bool enabled(bc::GameObject* o, const char* script) { return scriptOn(o, script)->enabled(); }
    template <class C>
    bool enabledComponent(bc::GameObject* o) {
        // Has the same precondition as enabled(): a component that was destroyed, not just
        // switched off, must be tested with getComponent() against nullptr.
        return o->getComponent<C>()->enabled();
    }
    // Gives the transform itself, so checks can tell an actor's root from one of its children:
    // stage 8 expects the partner's root, stage 12 child 2 of the player's avatar.
    bc::Transform* orbitTarget() { return gm().mainCamera->getComponent<bc::OrbitCamera>()->target(); }
    bc::Transform* minimapPlayer() { return gm().map->getComponent<bc::Minimap>()->player(); }
};

TEST_F(StageStartup, EveryStageSetsUpItsActorsPropsAndTimer) {
    struct Case {
        int stage;
        float timer;
        // The table is built before any stage is loaded, so the expectations are wrapped in a
        // function. Its gm() calls run after the row's own load and reach that load's director.
        std::function<void()> check;
    };
    const Case cases[] = {
        {0, 300,
         [&] {
             EXPECT_FALSE(shown(gm().car()));
             for (bc::GameObject* first : gm().FirstCheckPoint) EXPECT_FALSE(shown(first));
             EXPECT_TRUE(shown(gm().stageTimeline(0)));
             EXPECT_TRUE(shown(gm().CutSceneObj[0]));
             // The car is hidden in this stage but still has to stand at place 5, so visibility
             // and placement are independent.
             expectPlaced(0);
         }},
        {1, 100,
         [&] {
             EXPECT_TRUE(shown(gm().stageTimeline(0)));
             EXPECT_TRUE(shown(gm().CutSceneObj[1]));
             EXPECT_EQ(position(gm().playerAvatar()), bc::Vec3(0, 0, 0)) << "stage 1 places nothing";
         }},
        {2, 180,
         [&] {
             EXPECT_FALSE(enabledComponent<bc::CharacterMotor>(gm().Dealer));
             EXPECT_FALSE(enabledComponent<bc::CharacterUserInput>(gm().Dealer));
             EXPECT_TRUE(enabledComponent<bc::NavAgent>(gm().partner()));
             EXPECT_TRUE(enabled(gm().partner(), "FollowPlayer"));
             // The cast is unchecked and holds only while FollowPlayer is a ScriptStandIn in the
             // test scene; it is needed to reach the target field.
             auto* follower = static_cast<ScriptStandIn*>(scriptOn(gm().partner(), "FollowPlayer"));
             EXPECT_EQ(follower->target, &gm().playerAvatar()->transform());
             // The pair number selects both the avatar and the visible child. These rows leave
             // car1 and car2 unset, which gives pair 0; with pair 1, stage 3 uses index 1 for
             // both.
             EXPECT_EQ(animatorOn(gm().CutScenePlayer[2])->avatar(), gm().CutSceneActor[0]);
             EXPECT_TRUE(shown(gm().CutScenePlayer[2]->child(0)));
             EXPECT_FALSE(shown(gm().CutScenePlayer[2]->child(1)));
             EXPECT_TRUE(shown(gm().CutSceneObj[2]));
             expectPlaced(2);
         }},
        {3, 400,
         [&] {
             EXPECT_TRUE(shown(gm().Vehical[0]));
             EXPECT_TRUE(shown(gm().Vehical[1]));
             EXPECT_FALSE(enabledComponent<bc::CharacterMotor>(gm().Dealer));
             EXPECT_TRUE(shown(gm().phone[0]));
             EXPECT_FALSE(shown(gm().phone[1]));
             EXPECT_TRUE(shown(gm().phone[2]));
             EXPECT_TRUE(shown(gm().CutScenePlayer[3]->child(0)));
             EXPECT_TRUE(enabled(gm().partner(), "PersonSit"));
             EXPECT_TRUE(enabled(gm().Dealer, "Dealer"));
             EXPECT_FALSE(shown(gm().playerAvatar()));
             EXPECT_TRUE(shown(gm().CutSceneObj[3]));
             expectPlaced(3);
         }},
        {4, 190,
         [&] {
             EXPECT_TRUE(shown(gm().partner()));
             EXPECT_TRUE(enabled(gm().partner(), "FollowPlayer"));
             // Stages 2 and 3 leave the Dealer's motor in place but disabled, while here the
             // components must be gone, hence the comparison with nullptr.
             EXPECT_EQ(gm().Dealer->getComponent<bc::CharacterUserInput>(), nullptr);
             EXPECT_EQ(gm().Dealer->getComponent<bc::CharacterMotor>(), nullptr);
             EXPECT_EQ(gm().Dealer->getComponent<bc::Rigidbody>(), nullptr);
             EXPECT_TRUE(shown(gm().Dealer));
             EXPECT_EQ(scriptOn(gm().partner(), "Woman"), nullptr);
             EXPECT_EQ(scriptOn(gm().partner(), "PersonSit"), nullptr);
             EXPECT_TRUE(shown(gm().stageTimeline(0)));
             expectPlaced(4);
         }},
        {5, 140,
         [&] {
             EXPECT_FALSE(shown(gm().Dealer));
             EXPECT_FALSE(shown(gm().playerAvatar()));
             EXPECT_FALSE(shown(gm().car()));
             expectPlaced(5);  // hidden actors are moved too
         }},
        {6, 220,
         [&] {
             EXPECT_TRUE(enabled(gm().partner(), "FollowPlayer"));
             EXPECT_FALSE(shown(gm().BedRoomnewHome));
             EXPECT_FALSE(shown(gm().BedRoom[0]));
             EXPECT_FALSE(shown(gm().Hall[0]));
             EXPECT_FALSE(shown(gm().Kitchen[0]));
             expectPlaced(6);
         }},
        {7, 220,
         [&] {
             // The flag is written to the store, so it stays set for the rows after this one.
             EXPECT_EQ(store().getInt("PlantGrow"), 1);
             EXPECT_TRUE(gm().twoDCheck);
             expectPlaced(7);
         }},
        {8, 210,
         [&] {
             EXPECT_FALSE(shown(gm().playerAvatar()));
             EXPECT_TRUE(enabled(gm().partner(), "Woman"));
             // With the player's avatar hidden, both the camera and the minimap have to follow the
             // partner.
             EXPECT_EQ(orbitTarget(), &gm().partner()->transform());
             EXPECT_EQ(minimapPlayer(), &gm().partner()->transform());
             EXPECT_TRUE(animatorOn(gm().Dealer)->getBool("call"));
             EXPECT_TRUE(shown(gm().BedRoomnewHome) && shown(gm().HallnewHome) && shown(gm().KitchennewHome));
             EXPECT_FALSE(shown(gm().Level9chair1));
             EXPECT_FALSE(shown(gm().Level9chair2));
             EXPECT_TRUE(shown(gm().MobileinHand));
             EXPECT_FALSE(shown(gm().MobileinHand1));
             EXPECT_TRUE(shown(gm().Houses[0]));
             EXPECT_FALSE(shown(gm().Houses[1]));
             expectPlaced(8);
         }},
        {9, 150,
         [&] {
             EXPECT_TRUE(shown(gm().HallnewHome));
             EXPECT_TRUE(shown(gm().Houses[0]));
             EXPECT_FALSE(shown(gm().car()));
             EXPECT_FALSE(shown(gm().Dealer));
             expectPlaced(9);
         }},
        {10, 210,
         [&] {
             // The animator sits on the first child of the cutscene object, and the bodies to
             // choose from are one level further down; child 0 belongs to pair 0.
             bc::GameObject* figure = gm().CutSceneObj[10]->child(0);
             EXPECT_EQ(animatorOn(figure)->avatar(), gm().CutSceneActor[0]);
             EXPECT_TRUE(shown(figure->child(0)));
             EXPECT_FALSE(shown(gm().playerAvatar()));
             EXPECT_FALSE(enabledComponent<bc::CharacterUserInput>(gm().Dealer));
             EXPECT_FALSE(enabledComponent<bc::CharacterMotor>(gm().Dealer));
             EXPECT_TRUE(shown(gm().Houses[0]));
             expectPlaced(10);
         }},
        {11, 150,
         [&] {
             EXPECT_TRUE(animatorOn(gm().Dealer)->getBool("call"));
             EXPECT_FALSE(enabled(gm().partner(), "walkingPlayer"));
             EXPECT_TRUE(enabled(gm().partner(), "PersonSit"));
             EXPECT_TRUE(shown(gm().FirstCheckPoint[11]));
             // Unlike stage 12's neighbour rows that show a cutscene, this start has its timeline
             // and cutscene object hidden and shows the first checkpoint.
             EXPECT_FALSE(shown(gm().stageTimeline(0)));
             EXPECT_FALSE(shown(gm().CutSceneObj[11]));
             expectPlaced(11);
         }},
        {12, 130,
         [&] {
             EXPECT_TRUE(shown(gm().partner()));
             EXPECT_TRUE(shown(gm().Dealer));
             EXPECT_TRUE(shown(gm().phone[2]));
             EXPECT_TRUE(enabled(gm().partner(), "walkingPlayer"));
             EXPECT_EQ(orbitTarget(), &gm().playerAvatar()->child(2)->transform()) << "the instruction re-aims it";
             expectPlaced(12);
         }},
        {13, 190,
         [&] {
             for (const char* gone : {"walkingPlayer", "Woman", "PersonSit"})
                 EXPECT_EQ(scriptOn(gm().partner(), gone), nullptr) << gone;
             EXPECT_EQ(gm().partner()->getComponent<bc::JoystickDriver>(), nullptr);
             EXPECT_EQ(scriptOn(gm().playerAvatar(), "Woman"), nullptr);
             EXPECT_EQ(gm().playerAvatar()->getComponent<bc::JoystickDriver>(), nullptr);
             EXPECT_TRUE(enabledComponent<bc::JoystickDriver>(gm().Dealer));
             EXPECT_TRUE(enabled(gm().Dealer, "Woman"));
             EXPECT_EQ(orbitTarget(), &gm().partner()->transform());
             EXPECT_TRUE(shown(gm().otherPLayers[7]));
             expectPlaced(13);
         }},
        {14, 130,
         [&] {
             EXPECT_FALSE(shown(gm().BedRoom[0]));
             for (int i = 0; i < 3; ++i) EXPECT_TRUE(shown(gm().Box[i]));
             EXPECT_TRUE(shown(gm().Houses[0]));
             EXPECT_FALSE(shown(gm().playerAvatar())) << "hidden again after the instruction showed it";
             EXPECT_FALSE(shown(gm().car()));
             EXPECT_FALSE(shown(gm().Dealer));
             expectPlaced(14);
         }},
    };
    // The rows share one store but not one scene: stage 4 destroys the partner's Woman script, and
    // stage 8 finds it there and enabled.
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        // Must be set before the load. With the flag unset, stage 0 opens the tutorial pages and
        // keeps its timeline hidden, which would break the first row.
        store().setInt("Tutorial", 1);
        loadStage(c.stage);
        EXPECT_EQ(gm().Level, c.stage);
        // One frame has already been counted when loadStage() returns, so stage 0 shows about
        // 299.983 instead of 300. The tolerance is far below 1/60, so a skipped or an extra frame
        // fails.
        EXPECT_NEAR(gm().set_time, c.timer - kFrame, 1e-3);
        EXPECT_TRUE(gm().timeControl);
        EXPECT_TRUE(shown(gm().stageRoot()));
        // The playing controls have to be hidden although timeControl is already true: a running
        // timer does not mean that they are on screen.
        EXPECT_FALSE(shown(gm().joystick));
        EXPECT_FALSE(shown(gm().TimerBar));
        EXPECT_FALSE(shown(gm().pausebutton));
        EXPECT_FALSE(shown(gm().Infobtn));
        EXPECT_FALSE(gm().map->child(1)->getComponent<bc::Image>()->enabled());
        engine.step();  // component destruction lands at the end of the first frame
        c.check();
        // Stages 11 to 14 open their instruction panel at once, which stops time.
        EXPECT_EQ(shown(gm().instructionPopUp), c.stage >= 11);
        EXPECT_EQ(engine.timeScale(), c.stage >= 11 ? 0.0f : 1.0f);
    }
}

TEST_F(StageStartup, FreshInstallOpensStageZeroWithTheTutorialPages) {
    loadStage(0);
    EXPECT_EQ(gm().pno, 0);
    EXPECT_EQ(gm().carNo, 0);
    EXPECT_EQ(gm().Score, 0);
    EXPECT_EQ(gm().ScoreText->text(), "0");
    EXPECT_FALSE(shown(gm().CutSceneSkip));
    // Start-up writes this flag itself, and that alone makes the second load below take the
    // cutscene path.
    EXPECT_EQ(store().getInt("Tutorial"), 1);
    auto* pages = gm().gameObject().getComponent<Tutorials>();
    EXPECT_TRUE(shown(&pages->tutorialPanel->gameObject()));
    EXPECT_TRUE(shown(pages->tutorialPanel->gameObject().child(0)));
    EXPECT_EQ(pages->progress, 1);
    EXPECT_FALSE(shown(gm().stageTimeline(0)));

    load();  // the second start of stage 0 opens with the cutscene
    EXPECT_TRUE(shown(gm().CutSceneSkip));
    EXPECT_TRUE(shown(gm().stageTimeline(0)));
    // The component is fetched again because `pages` belongs to the director of the first load.
    EXPECT_FALSE(shown(&gm().gameObject().getComponent<Tutorials>()->tutorialPanel->gameObject()));
}

TEST_F(StageStartup, ReadsPairCarColourCoinsAndSwitchesFromTheStore) {
    store().setInt("car1", 0);
    store().setInt("car2", 1);
    store().setInt("carNo", 1);
    store().setInt("TotalScore", 730);
    store().setInt("BgSound", 1);
    // The colour comes from this object, not from the store, and has to be set before the load.
    // Value 2 with carNo 1 turns carMaterials[1] to (0, 0, 1, 1).
    colour->colour = 2;
    loadStage(3);
    EXPECT_EQ(gm().pno, 1);
    EXPECT_EQ(gm().carNo, 1);
    EXPECT_EQ(gm().car(), gm().Vehical[1]);
    EXPECT_TRUE(shown(gm().car()));
    EXPECT_EQ(gm().carMaterials[1]->color(), (bc::Color{0, 0, 1, 1}));
    EXPECT_EQ(gm().Score, 730);
    EXPECT_EQ(gm().ScoreText->text(), "730");
    // BgSound holds 1 here and sManager ends up disabled, so a stored 1 must not be read as "sound
    // on".
    EXPECT_FALSE(gm().sManager->enabled());
    EXPECT_FALSE(gm().carControlsCanvas->enabled());
    EXPECT_FALSE(shown(gm().woman));
    EXPECT_FALSE(shown(gm().man));
    EXPECT_EQ(animatorOn(gm().CutScenePlayer[3])->avatar(), gm().CutSceneActor[1]);
    EXPECT_TRUE(shown(gm().CutScenePlayer[3]->child(1)));
}

TEST_F(StageStartup, PairFlagsOtherThanOneChoiceKeepPairZero) {
    // Pair 1 needs car1 = 0 together with car2 = 1. Both flags clear or both set fall back to pair
    // 0.
    for (auto [car1, car2] : {std::pair{0, 0}, {1, 1}}) {
        store().setInt("car1", car1);
        store().setInt("car2", car2);
        loadStage(2);
        EXPECT_EQ(gm().pno, 0);
    }
}

// The rent is 1000 per start: 1500 becomes 500, and a restart takes it to -500, because the
// balance is not tested first. Once HousePurchased is 1, another start leaves -500 alone.
TEST_F(StageStartup, StageFourChargesTheRentAtEveryStartWithoutAFloor) {
    store().setInt("TotalScore", 1500);
    loadStage(4);
    EXPECT_EQ(store().getInt("TotalScore"), 500);
    EXPECT_EQ(gm().Score, 500);
    EXPECT_EQ(gm().ScoreText->text(), "1500") << "the display keeps the old amount";
    load();  // a restart
    EXPECT_EQ(store().getInt("TotalScore"), -500);
    store().setInt("HousePurchased", 1);
    load();
    EXPECT_EQ(store().getInt("TotalScore"), -500);
}

TEST_F(StageStartup, StageSevenGrowsTheParkPlantsForEveryLaterLoad) {
    // Stage 2 is loaded before and after stage 7, so the only difference is what stage 7 left in
    // the store. twoDCheck is not carried over and is false again.
    loadStage(2);
    EXPECT_FALSE(shown(gm().parkPlants));
    loadStage(7);
    loadStage(2);
    EXPECT_TRUE(shown(gm().parkPlants));
    EXPECT_FALSE(gm().twoDCheck);
}

TEST_F(StageStartup, StageOutsideTheStoryGetsNoSetUp) {
    loadStage(15);
    EXPECT_NEAR(gm().set_time, 100 - kFrame, 1e-3);
    // The list ends at index 14, so stage 15 has no root of its own; the loop checks that no other
    // stage's root was shown in its place.
    for (bc::GameObject* root : gm().levels) EXPECT_FALSE(shown(root));
}

TEST_F(StageStartup, StartUpResetsTheClassWideDialogueCounter) {
    // The counter is static and outlives a director, so without the reset a new stage would start
    // with the 7 left here.
    GameManager::dialogueCounter = 7;
    loadStage(2);
    EXPECT_EQ(GameManager::dialogueCounter, 0);
    EXPECT_EQ(GameManager::instance, &gm());
}

TEST_F(StageStartup, PlayerSetPutsTheSteeredCharacterUnderCameraAndMinimap) {
    struct Case {
        int stage;
        int pair;
    };
    for (const Case c : {Case{0, 0}, Case{2, 0}, Case{2, 1}, Case{1, 0}, Case{7, 0}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " pair " + std::to_string(c.pair));
        store().setInt("Tutorial", 1);
        // Exactly one flag is 1: pair 0 stores car1 = 1 and car2 = 0, pair 1 the reverse.
        store().setInt("car1", c.pair == 0);
        store().setInt("car2", c.pair == 1);
        loadStage(c.stage);
        gm().playerSet();
        auto* orbit = gm().mainCamera->getComponent<bc::OrbitCamera>();
        auto* minimap = gm().map->getComponent<bc::Minimap>();
        if (c.stage == 0) {
            EXPECT_TRUE(shown(gm().child));
            // The camera aims at child 2 of the steered figure, while the minimap follows its
            // root; the ordinary stages below keep the same split.
            EXPECT_EQ(orbit->target(), &gm().child->child(2)->transform());
            EXPECT_EQ(minimap->player(), &gm().child->transform());
        } else if (c.stage == 1 || c.stage == 7) {
            // Stages 1 and 7 share the level2Obj list but show different entries: 0 and 10 for
            // stage 1, 12 for stage 7. playerSet() leaves the orbit camera without a target in
            // both.
            EXPECT_EQ(shown(gm().level2Obj[0]), c.stage == 1);
            EXPECT_EQ(shown(gm().level2Obj[10]), c.stage == 1);
            EXPECT_EQ(shown(gm().level2Obj[12]), c.stage == 7);
            EXPECT_EQ(orbit->target(), nullptr);
        } else {
            // With two pairs, 1 - pair is the other index: pair 0 checks woman1[1], pair 1 checks
            // woman1[0].
            EXPECT_FALSE(shown(gm().woman1[1 - c.pair])) << "the other pair's avatar leaves";
            EXPECT_TRUE(shown(gm().playerAvatar()));
            EXPECT_TRUE(shown(gm().partner()));
            EXPECT_EQ(orbit->target(), &gm().playerAvatar()->child(2)->transform());
            EXPECT_EQ(orbit->smartFollowOrientation(), &gm().playerAvatar()->child(2)->transform());
            EXPECT_EQ(minimap->player(), &gm().playerAvatar()->transform());
        }
    }
}

TEST_F(StageStartup, ActiveCarHandsThePlayerTheCar) {
    loadStage(4);
    gm().ActiveCar();
    EXPECT_TRUE(gm().sittingInCar);
    EXPECT_TRUE(gm().carControlsCanvas->enabled());
    EXPECT_FLOAT_EQ(gm().car()->getComponent<bc::Rigidbody>()->drag, 0.1f);
    EXPECT_TRUE(shown(gm().mainCam));
    EXPECT_TRUE(shown(gm().map));
    EXPECT_EQ(gm().map->getComponent<bc::Minimap>()->player(), &gm().car()->transform());
    EXPECT_EQ(gm().mainCam->getComponent<DrivingCameraStandIn>()->target, &gm().car()->transform());
    // GetLevel() counts from 1, so stage index 4 is reported as 5.
    EXPECT_EQ(gm().GetLevel(), 5);
}

TEST(DirectorSceneCheck, NamesTheFirstMissingReference) {
    struct Case {
        const char* expected;
        std::function<void(GameManager&)> breakIt;
        bool needsFrame = false;  // a destroyed component goes at the end of a frame
    };
    // An expected text is the path to the first gap: brackets index a list, and numbers after a
    // slash are child indexes, so map/0/1 is child 1 of child 0. An entry cut off a list is
    // reported like a null one.
    const Case cases[] = {
        {"missing GameManager.levels[3]", [](GameManager& d) { d.levels[3] = nullptr; }},
        {"missing GameManager.levels[14]", [](GameManager& d) { d.levels.pop_back(); }},
        {"missing GameManager.timeLine[2].timeLine[1]", [](GameManager& d) { d.timeLine[2].timeLine.pop_back(); }},
        {"missing GameManager.Vehical[1]/5", [](GameManager& d) { d.Vehical[1]->child(5)->setParent(nullptr); }},
        {"missing Image on GameManager.map/0/1",
         [](GameManager& d) { d.engine().destroy(d.map->child(0)->child(1)->getComponent<bc::Image>()); }, true},
        {"missing GameManager.timer_Text", [](GameManager& d) { d.timer_Text = nullptr; }},
        {"missing GameManager.carColors[0].Color[2]", [](GameManager& d) { d.carColors[0].Color.pop_back(); }},
        {"missing Tutorials on the director's object",
         [](GameManager& d) { d.engine().destroy(d.gameObject().getComponent<Tutorials>()); }, true},
    };
    for (const Case& c : cases) {
        // A new engine and scene per case keep one case's damage from being reported in the next.
        bc::Engine engine;
        GameManager& d = DirectorSceneBuilder(engine).build();
        engine.step();  // the start-up runs on the whole scene
        c.breakIt(d);
        // Until a frame ends, the destroyed component can still be found, and the check would not
        // miss it.
        if (c.needsFrame) engine.step();
        try {
            checkDirectorScene(d);
            // Reached only if the check accepts the damaged scene; without it such a case would
            // pass silently.
            ADD_FAILURE() << "no error for " << c.expected;
        } catch (const bc::SceneBuildError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

}  // namespace
}  // namespace director_test
