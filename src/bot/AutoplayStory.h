#pragma once
// The whole story from a fresh install, as a player goes through it: the
// boot scene settles consent, the menu's privacy panel is accepted, play
// leads through the shop (the car panel's Play) to the level selection,
// level 1 is chosen, and each level's success panel leads on with its
// next-level button, up to the final panel after level 10, whose home
// button leads to the menu; from there the same way to the level selection,
// where the second chapter is now open, and through levels 11 to 15 to its
// final panel, whose home button ends the story in the menu. Every step is
// checked, a table printed per chapter and the final store; the run passes
// only when all of it happened.
#include <iosfwd>
#include <vector>

#include "bot/AutoplayStage.h"

namespace bc {

class AutoplaySession;

struct StoryOutcome {
    bool passed = false;
    std::vector<StageResult> stages;
};

StoryOutcome playStory(AutoplaySession& session, std::ostream& out);

// The level selection's button that a player going on with the story
// picks: the highest one that does not show the lock. -1 for other buttons.
int levelButtonScore(const struct ButtonSeen& seen);

}  // namespace bc
