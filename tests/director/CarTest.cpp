// Car use within a stage: getting in, the purchase, getting out.
#include "director/DirectorFixture.h"

namespace director_test {
namespace {

class CarUse : public DirectorTest {
protected:
    bool controllerOn(bc::GameObject* car) { return car->getComponent<bc::CarController>()->enabled(); }
    bc::Transform* orbitTarget() { return gm().mainCamera->getComponent<bc::OrbitCamera>()->target(); }
};

TEST_F(CarUse, GettingInHidesTheFamilyAndGivesTheControlsTwoSecondsLater) {
    loadStage(3);
    engine.step();
    gm().buyCarPanel->setActive(true);
    gm().sitInTheCar();
    EXPECT_TRUE(gm().sittingInCar);
    EXPECT_FALSE(shown(gm().mainCamera));
    EXPECT_FALSE(shown(gm().buyCarPanel)) << "getting in closes an open offer";
    EXPECT_FALSE(shown(gm().playerAvatar()));
    EXPECT_FALSE(shown(gm().partner()));
    EXPECT_FALSE(shown(gm().stageChild(1)));
    // Hiding the partner is not enough: the script that walks him and his navigation agent are
    // each switched off too.
    EXPECT_FALSE(scriptOn(gm().partner(), "walkingPlayer")->enabled());
    EXPECT_FALSE(gm().partner()->getComponent<bc::NavAgent>()->enabled());
    EXPECT_TRUE(controllerOn(gm().car()));
    EXPECT_TRUE(shown(gm().mainCam));
    EXPECT_EQ(gm().mainCam->getComponent<DrivingCameraStandIn>()->target, &gm().car()->transform());
    // The two runs bracket the delay: 1.9 seconds are 114 frames and 0.2 are 12 more, so the
    // controls have to appear between frame 114 and frame 126.
    runSeconds(1.9);
    EXPECT_FALSE(gm().carControlsCanvas->enabled());
    runSeconds(0.2);
    EXPECT_TRUE(gm().carControlsCanvas->enabled());
}

TEST_F(CarUse, ChoosingACarStoresItAndDrivesThatCar) {
    loadStage(3);
    // The builder leaves child 1 hidden, so it is switched on here; otherwise the last check could
    // not tell whether choosing a car hides it.
    gm().stageChild(1)->setActive(true);
    gm().selectCar->setActive(true);
    gm().SelectCar(1);
    EXPECT_FALSE(shown(gm().selectCar));
    // The choice has to reach both the store, which outlives the scene, and the running director's
    // carNo.
    EXPECT_EQ(store().getInt("carNo"), 1);
    EXPECT_EQ(gm().carNo, 1);
    EXPECT_TRUE(controllerOn(gm().Vehical[1]));
    EXPECT_FALSE(controllerOn(gm().Vehical[0]));
    EXPECT_TRUE(shown(gm().stageChild(1))) << "only the get-in button stops stage 3's walkers";
}

TEST_F(CarUse, PurchaseNeedsMoreThanAThousandCoins) {
    // Exactly the price, which is the largest sum still refused.
    store().setInt("TotalScore", 1000);
    loadStage(3);
    gm().buyCarPanel->setActive(true);
    gm().BuyOtherCar();
    bc::GameObject* content = gm().buyCarPanel->child(0);
    EXPECT_EQ(content->child(0)->getComponent<bc::Text>()->text(), "You did not have enough amount to buy this car");
    // The offer opens with children 1 to 3 shown and child 4 hidden; the refusal turns both round
    // and leaves the panel itself open.
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shown(content->child(i)));
    EXPECT_TRUE(shown(content->child(4)));
    EXPECT_TRUE(shown(gm().buyCarPanel));
    // Longer than the whole purchase sequence, which reaches the get-in after about seven seconds,
    // so a purchase that began in spite of the refusal would show up below.
    runSeconds(8);
    EXPECT_EQ(store().getInt("TotalScore"), 1000);
    EXPECT_FALSE(store().hasKey("UnlockCar10"));
    EXPECT_FALSE(gm().sittingInCar);
}

TEST_F(CarUse, PurchaseAtOneThousandAndOneCoinsLeavesOneCoinAndDrivesTheNewCar) {
    // The smallest sum that is accepted: 1001 - 1000 leaves 1.
    store().setInt("TotalScore", 1001);
    loadStage(3);
    gm().buyCarPanel->setActive(true);
    gm().BuyOtherCar();
    EXPECT_FALSE(shown(gm().buyCarPanel));
    engine.step();
    EXPECT_TRUE(shown(&gm().imageFade->gameObject())) << "the slow fade runs";
    // Brings the clock just past one second, when the purchase is booked. The later checks stand
    // at about 4 seconds for the second line, 7 for the get-in and 9 for the controls.
    runSeconds(1.05);
    EXPECT_EQ(store().getInt("TotalScore"), 1);
    EXPECT_EQ(gm().Score, 1);
    EXPECT_EQ(gm().ScoreText->text(), "1001") << "the display waits for the next coin change";
    EXPECT_EQ(store().getInt("UnlockCar10"), 1);
    EXPECT_EQ(gm().carNo, 1);
    EXPECT_TRUE(shown(gm().stageChild(2)));
    EXPECT_TRUE(shown(gm().discusionbackground));
    EXPECT_EQ(gm().discusion->text(), "Oh now you have not enough amount to rent a new house...");
    runSeconds(3);
    EXPECT_FALSE(shown(gm().stageChild(2)));
    EXPECT_TRUE(shown(gm().stageChild(3)));
    EXPECT_EQ(gm().discusion->text(), "Perform this park task to get more coins...");
    runSeconds(3);
    EXPECT_FALSE(shown(gm().discusionbackground));
    EXPECT_FALSE(shown(gm().stageChild(3)));
    EXPECT_TRUE(gm().sittingInCar);
    EXPECT_TRUE(controllerOn(gm().Vehical[1]));
    EXPECT_FALSE(shown(gm().playerAvatar()));
    EXPECT_FALSE(scriptOn(gm().partner(), "walkingPlayer")->enabled());
    // The usual two-second delay starts again from the get-in at the end of the dialogue, not from
    // the purchase.
    runSeconds(2.05);
    EXPECT_TRUE(gm().carControlsCanvas->enabled());
}

TEST_F(CarUse, GettingOutPutsTheFamilyDownAtTheStagesPlaces) {
    // The places are named as members of GameManager and not as objects, because each case loads
    // the scene anew and its objects exist only from then on. They are resolved with
    // gm().*c.player after the load.
    struct Case {
        int stage;
        bc::GameObject* GameManager::*player;   // where the player avatar lands, or null
        bc::GameObject* GameManager::*partner;  // where the partner lands, or null
        bool familyShown;
    };
    const Case cases[] = {
        {2, &GameManager::Level3playerpos, &GameManager::Level3otherpos, true},
        {3, &GameManager::Level4playerpos, nullptr, true},
        {4, &GameManager::Level5playerpos, &GameManager::Level5otherpos, true},
        {6, &GameManager::Level7playerpos, &GameManager::Level7otherpos, true},
        {12, &GameManager::Lvl11WomenPosition, &GameManager::Lvl11manPosition, true},
        {8, nullptr, nullptr, false},  // no put-down: only the camera and the joystick return
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        loadStage(c.stage);
        engine.step();
        if (shown(gm().instructionPopUp)) gm().StartOk();  // stage 12 opens with it
        gm().car()->setActive(true);
        gm().sitInTheCar();
        // Past the two-second delay, so the controls are on before getting out and the check that
        // they are off means something.
        runSeconds(2.5);
        // The dealer is hidden and the button shown on purpose, the opposite of what getting out
        // must leave behind.
        gm().Dealer->setActive(false);
        gm().leavCarbtn->setActive(true);
        gm().LeavTheCar();
        EXPECT_FALSE(gm().sittingInCar);
        EXPECT_FALSE(shown(gm().mainCam));
        EXPECT_TRUE(shown(gm().mainCamera));
        EXPECT_TRUE(shown(gm().Dealer));
        EXPECT_FALSE(gm().carControlsCanvas->enabled());
        EXPECT_FALSE(shown(gm().leavCarbtn));
        EXPECT_TRUE(controllerOn(gm().car())) << "the car stays braked with its controller on";
        // The put-down does not happen within LeavTheCar itself, so the positions are read only
        // after this wait.
        runSeconds(1.2);
        if (c.player) {
            EXPECT_EQ(position(gm().playerAvatar()), position(gm().*c.player));
            EXPECT_TRUE(shown(gm().playerAvatar()));
        } else {
            EXPECT_FALSE(shown(gm().playerAvatar()));
        }
        if (c.partner) {
            EXPECT_EQ(position(gm().partner()), position(gm().*c.partner));
        }
        // The partner shows in stages 2, 4 and 6 only. In stage 12, for instance, he is moved to
        // his place and his walking script is on, yet he stays hidden.
        EXPECT_EQ(shown(gm().partner()), c.familyShown && c.stage != 3 && c.stage != 12);
        if (c.stage == 4) {
            EXPECT_TRUE(gm().partner()->getComponent<bc::NavAgent>()->enabled());
        }
        if (c.stage == 12) {
            EXPECT_TRUE(scriptOn(gm().partner(), "walkingPlayer")->enabled());
        }
        // The camera circles the avatar's third child while the minimap follows the avatar itself,
        // so the two targets differ here.
        EXPECT_EQ(orbitTarget(), &gm().playerAvatar()->child(2)->transform());
        EXPECT_EQ(gm().map->getComponent<bc::Minimap>()->player(), &gm().playerAvatar()->transform());
        EXPECT_TRUE(shown(gm().joystick));
    }
}

TEST_F(CarUse, GettingOutInStageTenDropsOnlyThePlayerAvatar) {
    loadStage(10);
    engine.step();
    gm().car()->setActive(true);
    gm().Dealer->setActive(false);
    // The avatar starts stage 10 at 2 * 10 + 5 = 25 degrees and the exit place is turned to 90, so
    // copying the place's rotation along with its position would be noticed.
    const float headingBefore = heading(gm().playerAvatar());
    gm().sitInTheCar();
    runSeconds(2.5);
    gm().LeavTheCar();
    // Unlike the stages in the table above, getting out here must leave a hidden dealer hidden.
    EXPECT_FALSE(shown(gm().Dealer));
    EXPECT_FALSE(gm().partner()->getComponent<bc::NavAgent>()->enabled());
    EXPECT_TRUE(shown(gm().playerAvatar()));
    EXPECT_EQ(position(gm().playerAvatar()), position(gm().Lvl9carExitPosition));
    EXPECT_NEAR(heading(gm().playerAvatar()), headingBefore, 1e-3) << "its rotation does not change";
    runSeconds(0.15);
    // In this stage the camera circles the avatar itself and not its third child.
    EXPECT_EQ(orbitTarget(), &gm().playerAvatar()->transform());
    EXPECT_EQ(gm().map->getComponent<bc::Minimap>()->player(), &gm().playerAvatar()->transform());
    EXPECT_TRUE(shown(gm().joystick));
    runSeconds(1);
    EXPECT_FALSE(shown(gm().partner())) << "no put-down sequence in stage 10";
}

}  // namespace
}  // namespace director_test
