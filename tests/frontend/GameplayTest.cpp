/*
 * Exercises the selection screen, where pairs of players and coloured cars are paged, bought with
 * coins and chosen for play. Coins and ownership come from the settings store when the scene
 * loads, while the current pair, car, colour and mode live in class-wide values that outlast a
 * scene. Tests therefore fill the store, load the scene, act through buttons or direct script
 * calls, and compare panels, prices and stored keys. A purchase writes the store and reloads the
 * scene, so its effects are read after two more frames. Ads, analytics and log records are emptied
 * before the action under test.
 */
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "director/CarColourChoice.h"
#include "frontend/OnBoardIn.h"
#include "platform/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

namespace frontend_test {
namespace {

class GameplayTest : public FrontEndTest {
protected:
    // Finds the script of the scene loaded now, which matters after a purchase, when the reload
    // has put a new one in place.
    Gameplay& shop() { return script<Gameplay>(); }
    bool priceTagShown() { return shop().PriceBg->activeSelf(); }
    std::string priceText() { return shop().PriceText->text(); }
};

TEST_F(GameplayTest, OpensInPlayerModeWithTheStoredCoinsAndOwnership) {
    store().setInt("TotalScore", 750);
    store().setInt("carNo", 1);
    store().setInt("UnlockCar02", 1);
    store().setInt("UnlockCar11", 1);
    // Given values other than 0 so that the checks for 0 after the load prove a reset. The car
    // index is different: it is restored from carNo.
    Gameplay::carColor = 2;
    Gameplay::modeCounter = 1;
    load("Inappurchase");
    EXPECT_EQ(shop().coins->text(), "750$");
    EXPECT_EQ(Gameplay::CoinText, shop().coins);
    EXPECT_EQ(Gameplay::carCounter, 1);
    EXPECT_EQ(Gameplay::carColor, 0);
    EXPECT_EQ(Gameplay::modeCounter, 0);
    EXPECT_EQ(Gameplay::count, 0);
    EXPECT_TRUE(shop().players[0]->activeSelf());
    EXPECT_FALSE(shop().players[1]->activeSelf());
    EXPECT_EQ(shop().purchasePlayer[0], 1);
    EXPECT_EQ(shop().purchasePlayer[1], 0);
    // Rows are cars and columns are colours, matching the two digits of the key: UnlockCar02 sets
    // [0][2] and UnlockCar11 sets [1][1]. [0][0] is owned without any key, whereas [1][0] is not.
    const int owned[2][3] = {{1, 0, 1}, {0, 1, 0}};
    for (int c = 0; c < 2; ++c)
        for (int k = 0; k < 3; ++k) EXPECT_EQ(shop().purchaseCar[c][k], owned[c][k]) << c << k;
    // The colour buttons take the palette of the restored car 1, and the car itself starts in
    // colour 0 of that palette.
    EXPECT_EQ(shop().colorBtn[2]->color(), shop().carColors[1].Color[2]);
    EXPECT_EQ(shop().carTexture[1]->color(), shop().carColors[1].Color[0]);
    EXPECT_TRUE(script<OnBoardIn>().onBoard->activeSelf());
}

TEST_F(GameplayTest, StoredSoundOffSilencesTheScreen) {
    store().setInt("BgSound", 1);
    load("Inappurchase");
    EXPECT_FALSE(shop().sManager->enabled());
}

TEST_F(GameplayTest, TheCoinLabelGoesWithItsScreen) {
    load("Inappurchase");
    load("CrazylevelScene");
    // This pointer is class-wide and outlives the scene, while the label it points to does not;
    // left set, it would dangle.
    EXPECT_EQ(Gameplay::CoinText, nullptr);
}

// There are two pairs, so each arrow disappears at its end of the row. Pair 1 is not owned, which
// swaps the way on to the cars for the buy button and the price; going back to the owned pair 0
// undoes that and empties the price text.
TEST_F(GameplayTest, PagingThePairsShowsThePriceAndTheButtonsOfTheOwnedFlag) {
    load("Inappurchase");
    sounds();
    shop().Next_player();
    EXPECT_EQ(sounds(), std::vector<std::string>{"ArrowClick@0.7"});
    EXPECT_EQ(Gameplay::count, 1);
    EXPECT_TRUE(shop().players[1]->activeSelf());
    EXPECT_FALSE(shop().players[0]->activeSelf());
    EXPECT_EQ(priceText(), "Price: 2000$");
    EXPECT_TRUE(shop().purchase->activeSelf());
    EXPECT_TRUE(priceTagShown());
    EXPECT_FALSE(shop().CarButton->activeSelf());
    EXPECT_FALSE(shop().next->activeSelf());
    EXPECT_TRUE(shop().prev->activeSelf());

    shop().Preterm();
    EXPECT_EQ(Gameplay::count, 0);
    EXPECT_EQ(priceText(), "");
    EXPECT_FALSE(shop().purchase->activeSelf());
    EXPECT_TRUE(shop().CarButton->activeSelf());
    EXPECT_FALSE(shop().prev->activeSelf());
    EXPECT_TRUE(shop().next->activeSelf());
}

// The two amounts sit on either side of the price of 2000: 1999 is refused, and 2000 is accepted
// and leaves exactly 0.
struct PairPurchaseCase {
    const char* name;
    int coins;
    bool bought;
};

class PairPurchase : public GameplayTest, public ::testing::WithParamInterface<PairPurchaseCase> {};

TEST_P(PairPurchase, BuysTheSecondPairOnlyWithEnoughCoins) {
    store().setInt("TotalScore", GetParam().coins);
    load("Inappurchase");
    const int loads = engine.scenes().loadCount();
    shop().Next_player();
    ASSERT_TRUE(press("BuyButton"));
    engine.runFrames(2);  // the reload, then its first frame
    if (GetParam().bought) {
        EXPECT_EQ(store().getInt("UnLockPlayer"), 1);
        EXPECT_EQ(store().getInt("TotalScore"), 0);
        EXPECT_EQ(engine.scenes().loadCount(), loads + 1);  // reloaded with pair 0 on show
        EXPECT_EQ(Gameplay::count, 0);
        EXPECT_TRUE(shop().players[0]->activeSelf());
        EXPECT_EQ(shop().purchasePlayer[1], 1);
    } else {
        // A refusal must leave no trace in the store and cause no reload; the player gets the
        // unlock panel in place of the main one.
        EXPECT_FALSE(store().hasKey("UnLockPlayer"));
        EXPECT_EQ(store().getInt("TotalScore"), GetParam().coins);
        EXPECT_EQ(engine.scenes().loadCount(), loads);
        EXPECT_TRUE(shop().unlock->activeSelf());
        EXPECT_FALSE(shop().MainPanel->activeSelf());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PairPurchase,
                         ::testing::Values(PairPurchaseCase{"Coins1999", 1999, false},
                                           PairPurchaseCase{"Coins2000", 2000, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameplayTest, CarOneColourTwoWithExactlyItsPrice) {
    store().setInt("TotalScore", 3000);
    load("Inappurchase");
    // ShowCar takes a car index and NextCar a colour index, so this selects car 1 in colour 2.
    // Those two digits form the key UnlockCar12 and the position [1][2] checked after the
    // purchase.
    shop().ShowCar(1);
    shop().NextCar(2);
    EXPECT_EQ(priceText(), "Price: 3000$");
    EXPECT_TRUE(shop().carBuy->activeSelf());
    ASSERT_TRUE(press("CarBuyButton"));
    engine.runFrames(2);
    EXPECT_EQ(store().getInt("UnlockCar12"), 1);
    EXPECT_EQ(store().getInt("TotalScore"), 0);
    EXPECT_EQ(shop().purchaseCar[1][2], 1);
    EXPECT_EQ(Gameplay::modeCounter, 0);  // the reload opens in player mode
}

TEST_F(GameplayTest, TheFirstColourOfTheFirstCarIsFreeAndOwned) {
    load("Inappurchase");
    ASSERT_TRUE(press("CarButton"));
    EXPECT_EQ(Gameplay::modeCounter, 1);
    EXPECT_TRUE(shop().gerage->activeSelf());
    EXPECT_TRUE(shop().carPanel->activeSelf());
    EXPECT_FALSE(shop().MainPanel->activeSelf());
    EXPECT_TRUE(shop().car[0]->activeSelf());
    EXPECT_FALSE(shop().players[0]->activeSelf());
    // The price text is still written for an owned colour; it is the background behind it that is
    // hidden, so the text alone does not tell whether something is for sale.
    EXPECT_EQ(priceText(), "Price: 0$");
    EXPECT_FALSE(priceTagShown());
    EXPECT_TRUE(shop().carPlay->activeSelf());
    EXPECT_FALSE(shop().carBuy->activeSelf());
}

TEST_F(GameplayTest, ALockedColourThenAnOwnedOneBringsThePlayButtonBack) {
    // Owning colour 1 but not colour 2 of the same car lets the test go from locked to owned by
    // changing the colour alone.
    store().setInt("UnlockCar01", 1);
    load("Inappurchase");
    shop().ShowCar(0);
    shop().NextCar(2);
    EXPECT_FALSE(shop().carPlay->activeSelf());
    EXPECT_TRUE(shop().carBuy->activeSelf());
    EXPECT_TRUE(priceTagShown());
    EXPECT_EQ(priceText(), "Price: 1000$");
    EXPECT_EQ(shop().carTexture[0]->color(), shop().carColors[0].Color[2]);
    // The first child of a colour button marks the selected colour, so it has to be on for colour
    // 2 and off for colour 0.
    EXPECT_TRUE(shop().colorBtn[2]->gameObject().child(0)->activeSelf());
    EXPECT_FALSE(shop().colorBtn[0]->gameObject().child(0)->activeSelf());

    shop().NextCar(1);
    EXPECT_TRUE(shop().carPlay->activeSelf());
    EXPECT_FALSE(shop().carBuy->activeSelf());
    EXPECT_FALSE(priceTagShown());
}

TEST_F(GameplayTest, NotEnoughCoinsForACarOffersTheVideoAndNoThanksClosesIt) {
    store().setInt("TotalScore", 400);
    load("Inappurchase");
    shop().ShowCar(0);
    shop().NextCar(1);
    // Called directly with 400 coins, which do not buy this colour, so the offer opens over the
    // car panel. Closing it must return to the panel it came from: in car mode that is carPanel,
    // not MainPanel.
    shop().Hideunlok();
    EXPECT_TRUE(shop().unlock->activeSelf());
    EXPECT_FALSE(shop().carPanel->activeSelf());
    EXPECT_FALSE(store().hasKey("UnlockCar01"));
    ASSERT_TRUE(press("NoThanksButton"));
    EXPECT_FALSE(shop().unlock->activeSelf());
    EXPECT_TRUE(shop().carPanel->activeSelf());
    EXPECT_FALSE(shop().MainPanel->activeSelf());
}

TEST_F(GameplayTest, TheCoinVideoPaysFiftyAndUnlocksNothing) {
    auto ads = startAds();
    // 1999 + 50 = 2049 passes the pair's price of 2000, so the missing UnLockPlayer key shows that
    // the reward adds coins without completing the purchase.
    store().setInt("TotalScore", 1999);
    load("Inappurchase");
    shop().Next_player();
    shop().Hideunlok();
    // Drops the records of starting the SDK and loading, so that front() is the first thing the
    // button causes.
    ads->takeRecords();
    ASSERT_TRUE(press("WatchButton"));
    EXPECT_FALSE(shop().unlock->activeSelf());
    EXPECT_TRUE(shop().MainPanel->activeSelf());
    EXPECT_EQ(ads->takeRecords().front(), "show rewarded 0");
    ASSERT_TRUE(ads->earn());
    engine.runFrames(2);
    EXPECT_EQ(store().getInt("TotalScore"), 2049);
    EXPECT_EQ(shop().coins->text(), "2049$");
    EXPECT_FALSE(store().hasKey("UnLockPlayer"));
}

TEST_F(GameplayTest, PlayWithPairOneAndCarZeroStoresTheChoiceAndLogsIt) {
    auto ads = startAds();
    store().setInt("UnLockPlayer", 1);
    load("Inappurchase");
    shop().Next_player();
    ads->takeRecords();
    logLines();
    events();
    shop().Playlevel();
    // car1 holds the car index and car2 the pair index, both counted from 0. The events and log
    // lines count from 1, so car 0 with pair 1 is reported as Car_1 and Player_2.
    EXPECT_EQ(store().getInt("car1"), 0);
    EXPECT_EQ(store().getInt("car2"), 1);
    EXPECT_EQ(store().getInt("carNo"), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"Selected_Car_1", "Selected_Player_2"}));
    // Compared character for character, including the double space and the spelling, so any change
    // to the message text must be made here too.
    EXPECT_EQ(logLines(), (std::vector<std::string>{"info: select car  1", "info: select playe 2"}));
    EXPECT_EQ(ads->takeRecords(), std::vector<std::string>{"show interstitial 0"});
    engine.step();
    EXPECT_EQ(scene(), "CrazylevelScene");
}

TEST_F(GameplayTest, ConfirmingTheCarStoresItAndPaintsTheCarOfTheGame) {
    store().setInt("UnlockCar10", 1);
    store().setInt("UnlockCar11", 1);
    load("Inappurchase");
    shop().ShowCar(1);
    shop().NextCar(1);
    events();
    ASSERT_TRUE(press("CarPlayButton"));
    EXPECT_EQ(store().getInt("carNo"), 1);
    // carMainTexture is a separate set from the carTexture painted while browsing; confirming is
    // what gives it the chosen colour.
    EXPECT_EQ(shop().carMainTexture[1]->color(), shop().carColors[1].Color[1]);
    EXPECT_EQ(store().getInt("car1"), 1);
    EXPECT_EQ(store().getInt("car2"), 0);
    EXPECT_EQ(events(), (std::vector<std::string>{"Selected_Car_2", "Selected_Player_1"}));
    engine.step();
    // Loading the selection screen sets carColor back to 0, but the level screen leaves it alone,
    // so the choice is still there when chosenCarColour reads it.
    EXPECT_EQ(Gameplay::carColor, 1);  // carried on in memory, not stored
    EXPECT_EQ(chosenCarColour(engine), 1);  // what the game scene paints its car with
}

TEST_F(GameplayTest, LeavingTheGarageKeepsTheModeValue) {
    load("Inappurchase");
    shop().ShowCar(1);
    shop().ingameBack();
    // Going back restores the panels and the pair but not the mode: it stays at 1 although the
    // player view is showing, so modeCounter alone does not tell which view is visible.
    EXPECT_EQ(Gameplay::modeCounter, 1);
    EXPECT_TRUE(shop().MainPanel->activeSelf());
    EXPECT_FALSE(shop().carPanel->activeSelf());
    EXPECT_FALSE(shop().gerage->activeSelf());
    EXPECT_FALSE(shop().car[1]->activeSelf());
    EXPECT_TRUE(shop().players[0]->activeSelf());
    EXPECT_FALSE(shop().purchase->activeSelf());
    EXPECT_FALSE(shop().prev->activeSelf());
}

// The turntable: about the downward axis, by itself or by a moving finger.
TEST_F(GameplayTest, TheCarTurnsByItselfUntilAFingerRestsOnTheScreen) {
    load("Inappurchase");
    shop().ShowCar(0);
    bc::Rigidbody& car = *shop().rbCar1;
    engine.runFrames(30);
    // Turning about the downward axis gives a negative y, so "faster" means smaller in these
    // comparisons and slowing down means a rise towards 0.
    EXPECT_LT(car.angularVelocity.y, -0.1f);
    const float spinning = car.angularVelocity.y;

    engine.input().setTouch(0, {640, 360});
    engine.runFrames(2);  // the touch begins, then rests
    // Taken after the touch has begun and rested, so the half second that follows measures drag
    // without the car's own drive.
    const float resting = car.angularVelocity.y;
    engine.runFrames(30);
    EXPECT_GT(car.angularVelocity.y, resting);  // only the drag acts: it slows down
    EXPECT_GT(car.angularVelocity.y, spinning);

    const float before = car.angularVelocity.y;
    // Moves the same finger 60 units to the right within one frame; that single step has to take
    // more than 1 off the angular velocity.
    engine.input().setTouch(0, {700, 360});
    engine.step();
    EXPECT_LT(car.angularVelocity.y, before - 1.0f);  // a swipe to the right spins it hard
}

}  // namespace
}  // namespace frontend_test
