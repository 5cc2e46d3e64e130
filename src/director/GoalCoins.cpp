#include "director/GoalCoins.h"

#include <string>

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"

void grantGoalCoins(GameManager& gm) {
    for (int i = 0; i < kCoinsPerGoal; ++i) {
        ++gm.Score;
        gm.ScoreText->setText(std::to_string(gm.Score));
    }
    gm.engine().settings().setInt(keys::TotalScore, gm.Score);
}
