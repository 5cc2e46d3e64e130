/*
 * Checks how two stored progress numbers decide which stages are open, which ones play as
 * second-chapter levels, and how finishing or skipping a level moves the numbers. A new in-memory
 * store is filled for each case, one chapters function is called on it, and the answer or the
 * stored keys are compared. Stages 0 to 9 go by "SavedQuest" alone. Stage 10 + n needs 10 there
 * and at least n in "SavedQuest2".
 */
#include "settings/StoryChapters.h"

#include <gtest/gtest.h>

#include "platform/store/MemoryStore.h"
#include "settings/SettingsKeys.h"

namespace {

// `second` < 0 leaves "SavedQuest2" absent.
bc::MemoryStore progress(int first, int second) {
    bc::MemoryStore store;
    store.setInt(keys::SavedQuest, first);
    // An absent key and a stored 0 are different states here: the skip test looks at hasKey as
    // well as the value.
    if (second >= 0) store.setInt(keys::SavedQuest2, second);
    return store;
}

TEST(StoryChapters, TheSecondChapterOpensOnlyAfterTheFirstAndThenLevelByLevel) {
    struct Case {
        int first, second, stage;
        bool unlocked;
    };
    // With 10 and 2 stored, stage 10 + 2 = 12 is open and 13 is not. With 10 and 5, stage 14 stays
    // open but 15 is refused, as the second chapter has five levels.
    const Case cases[] = {
        {0, -1, 0, true},   {0, -1, 1, false}, {3, -1, 3, true},  {3, -1, 4, false},
        {9, -1, 9, true},   {9, -1, 10, false},  // level 10 open, not finished: chapter two stays shut
        {9, 4, 10, false},  {9, 4, 14, false},   // chapter-two progress alone opens nothing
        {10, -1, 10, true}, {10, -1, 11, false}, {10, 2, 12, true}, {10, 2, 13, false},
        {10, 4, 14, true},  {10, 5, 14, true},   {10, 5, 15, false}, {10, 0, 9, true},
    };
    for (const Case& c : cases) {
        const bc::MemoryStore store = progress(c.first, c.second);
        EXPECT_EQ(chapters::stageUnlocked(store, c.stage), c.unlocked)
            << "SavedQuest " << c.first << ", SavedQuest2 " << c.second << ", stage " << c.stage;
    }
}

// Stages 10 to 14 count as second-chapter levels only once chapter one is
// finished; a stored "Quest" alone does not make them so.
TEST(StoryChapters, StagesPlayAsSecondChapterLevelsOnlyWhileItIsOpen) {
    struct Case {
        int first, stage;  // first < 0 leaves "SavedQuest" absent
        bool plays;
    };
    const Case cases[] = {
        {-1, 10, false}, {0, 12, false}, {9, 10, false}, {9, 14, false},
        {10, 10, true},  {10, 14, true}, {10, 9, false}, {10, 15, false},
    };
    for (const Case& c : cases) {
        bc::MemoryStore store;
        if (c.first >= 0) store.setInt(keys::SavedQuest, c.first);
        EXPECT_EQ(chapters::playsSecondChapter(store, c.stage), c.plays) << "SavedQuest " << c.first << ", stage " << c.stage;
    }
}

TEST(StoryChapters, CompletingASecondChapterStageRaisesOnlyItsOwnKey) {
    struct Case {
        int before, stage, after;
    };
    // The key becomes the larger of its old value and stage - 9: stage 13 raises 3 to 4, while
    // replaying stage 11 leaves 4 alone.
    for (const Case c : {Case{0, 10, 1}, Case{1, 11, 2}, Case{3, 13, 4}, Case{4, 14, 5}, Case{4, 11, 4}}) {
        bc::MemoryStore store = progress(10, c.before);
        chapters::raiseSecondChapter(store, c.stage);
        EXPECT_EQ(store.getInt(keys::SavedQuest2), c.after) << "stage " << c.stage << " from " << c.before;
        EXPECT_EQ(store.getInt(keys::SavedQuest), 10);
    }
}

TEST(StoryChapters, ASkipOpensTheNextLevelOfTheFirstUnfinishedChapter) {
    struct Case {
        int first, second;
        int firstAfter, secondAfter;  // secondAfter -1: still absent
    };
    const Case cases[] = {
        {0, -1, 1, -1}, {9, -1, 10, -1},  // the skip at level 10 finishes chapter one
        {10, -1, 10, 1}, {10, 3, 10, 4}, {10, 4, 10, 5},
        {10, 5, 10, 5},  // both finished: nothing left to open
    };
    for (const Case& c : cases) {
        bc::MemoryStore store = progress(c.first, c.second);
        chapters::skipOneLevel(store);
        EXPECT_EQ(store.getInt(keys::SavedQuest), c.firstAfter) << c.first << "/" << c.second;
        // A skip from 9 finishes chapter one without creating the second key. The next skip, from
        // 10, is the one that writes 1 there.
        EXPECT_EQ(store.hasKey(keys::SavedQuest2), c.secondAfter >= 0) << c.first << "/" << c.second;
        if (c.secondAfter >= 0) {
            EXPECT_EQ(store.getInt(keys::SavedQuest2), c.secondAfter) << c.first << "/" << c.second;
        }
    }
}

}  // namespace
