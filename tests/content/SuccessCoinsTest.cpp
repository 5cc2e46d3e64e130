// The success panel tells the coins the stage just gave: the coin goals
// collected on the way and the panel's own reward, not what the stage
// charged at its start, nothing when the reward was an unlock.
#include <gtest/gtest.h>

#include <string>

#include "GameSceneFixture.h"
#include "director/GoalCoins.h"
#include "platform/ui/Text.h"

namespace {

class SuccessCoinsOnThePanel : public content_test::GameSceneTest {
protected:
    // Plays the stage to its win; the panel's coins label as it then reads.
    std::string coinsAfterWin(int stage, int coinGoals) {
        tutorialSeen();
        if (!loadStage(stage)) return "no scene";
        gm().StartFunction();
        engine.step();
        gm().StartOk();
        runSeconds(0.5);
        for (int k = 0; k < coinGoals; ++k) grantGoalCoins(gm());
        gm().LevelSuccess();
        if (!runUntil([this] { return gm().game_Success->activeSelf(); }, 8)) return "no panel";
        runSeconds(0.1);
        const bc::GameObject* label = object("success coins");
        return label ? label->getComponent<bc::Text>()->text() : "no label";
    }
};

TEST_F(SuccessCoinsOnThePanel, ShowTheCoinsTheStageGave) {
    struct Case {
        int stage;
        const char* rewardKeySet;  // the stage's unlock already granted, or null
        int savedCoins;
        int coinGoals;
        const char* shown;
    };
    const Case cases[] = {
        {3, nullptr, 0, 0, "+500 coins"},             // an odd stage pays on the panel
        {3, nullptr, 40, 2, "+540 coins"},            // with the park's coins picked up on the way
        {0, nullptr, 0, 0, ""},                       // a first win unlocks a car: no coins
        {0, "UnlockCar01", 0, 0, "+500 coins"},       // the car is had already: coins instead
        {4, "UnLockPlayer", 1500, 0, "+500 coins"},   // the visit's charge at the start is not counted
        {11, nullptr, 0, 1, "+520 coins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << (c.rewardKeySet ? ", reward had" : ""));
        engine.settings().setInt("TotalScore", c.savedCoins);
        for (const char* key : {"UnlockCar01", "UnLockPlayer"}) engine.settings().setInt(key, 0);
        if (c.rewardKeySet) engine.settings().setInt(c.rewardKeySet, 1);
        const int before = c.savedCoins;
        EXPECT_EQ(coinsAfterWin(c.stage, c.coinGoals), c.shown);
        if (std::string(c.shown).empty()) continue;
        const int won = std::stoi(std::string(c.shown).substr(1));
        const int charged = c.stage == 4 ? 1000 : 0;
        EXPECT_EQ(gm().Score, before - charged + won) << "the label agrees with the coins counted";
    }
}

TEST_F(SuccessCoinsOnThePanel, AreCountedWhileThePanelIsHidden) {
    tutorialSeen();
    ASSERT_TRUE(loadStage(3));
    gm().StartFunction();
    engine.step();
    gm().StartOk();
    grantGoalCoins(gm());
    runSeconds(0.2);
    EXPECT_FALSE(gm().game_Success->activeSelf());
    EXPECT_EQ(object("success coins")->getComponent<bc::Text>()->text(), "+20 coins") << "counted, shown once the panel is";
}

}  // namespace
