#pragma once
// The coins of a coin goal, walked or driven into: 20 coins added to the
// director's running Score one at a time, each new total written into the
// coin label, and the total stored under "TotalScore" once at the end.
class GameManager;

inline constexpr int kCoinsPerGoal = 20;

void grantGoalCoins(GameManager& gm);
