/*
 * Pays a goal by raising Score and its label together, then saving the final Score, which replaces
 * whatever total the settings held.
 */
#include "director/GoalCoins.h"

#include <string>

#include "director/GameManager.h"
#include "platform/Engine.h"
#include "platform/ui/Text.h"
#include "settings/SettingsKeys.h"
#include "settings/GameSettings.h"

void grantGoalCoins(GameManager& gm) {
    for (int i = 0; i < kCoinsPerGoal; ++i) {
        gm.Score = addSaturated(gm.Score, 1);
        gm.ScoreText->setText(std::to_string(gm.Score));
    }
    gm.engine().settings().setInt(keys::TotalScore, gm.Score);
}
