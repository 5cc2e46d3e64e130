#pragma once
// The scene builder's check of what the director will reach: every
// reference, array entry, child number and component its operations use.
// Run once when "MainScene" is built, so the director itself need not
// null-check scene content.
class GameManager;

// Throws bc::SceneBuildError naming the first thing missing, e.g.
// "missing GameManager.levels[3]" or "missing Image on GameManager.map/0".
void checkDirectorScene(const GameManager& director);

// The number of quest stages the scene must provide content for.
inline constexpr int kDirectorStageCount = 15;
