#pragma once
// The story's levels come in two chapters. The first, stages 0 to 9, opens
// level by level up to "SavedQuest" (0 to 10; 10 once it is finished). The
// second, stages 10 to 14, is closed until the first is finished and then
// opens level by level up to "SavedQuest2", which counts the second
// chapter's levels from 0 the way "SavedQuest" counts the first's: 0 opens
// stage 10, 4 opens stage 14, 5 means the chapter is finished. The first
// chapter's keys never hold a second-chapter value.
#include "platform/store/SettingsStore.h"

namespace chapters {

inline constexpr int kFirstChapterLastStage = 9;
inline constexpr int kSecondChapterFirstStage = 10;
inline constexpr int kSecondChapterLastStage = 14;
inline constexpr int kSecondChapterLevels = kSecondChapterLastStage - kSecondChapterFirstStage + 1;

bool inSecondChapter(int stage);
bool secondChapterOpen(const bc::SettingsStore& store);
// Whether a stage is played as a level of the second chapter: its stages
// while the chapter is open. Until then stages 10 to 14, whoever loads
// them, end as stages past the story's end do: no events, the first
// chapter's final panel, no progress.
bool playsSecondChapter(const bc::SettingsStore& store, int stage);
// Whether the level selection lets the player choose the stage.
bool stageUnlocked(const bc::SettingsStore& store, int stage);
// A second-chapter stage was completed: "SavedQuest2" rises to open the next
// one (5 after stage 14); it never falls here.
void raiseSecondChapter(bc::SettingsStore& store, int stage);
// A rewarded level skip: opens the level after the highest unlocked one,
// in the first chapter until it is finished, then in the second; nothing
// once both are finished.
void skipOneLevel(bc::SettingsStore& store);

}  // namespace chapters
