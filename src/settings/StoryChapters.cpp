/*
 * Decides which story stages are open and moves progress forward, using two stored counters, one
 * for each chapter. The second chapter's counter matters only once the first has reached 10, and
 * stages 10 to 14 are converted to 0 to 4 before they are compared with it.
 */
#include "settings/StoryChapters.h"

#include "settings/SettingsKeys.h"

namespace chapters {

namespace {

constexpr int kFirstChapterDone = kFirstChapterLastStage + 1;  // "SavedQuest" once level 10 is finished

}  // namespace

bool inSecondChapter(int stage) { return stage >= kSecondChapterFirstStage && stage <= kSecondChapterLastStage; }

bool secondChapterOpen(const bc::SettingsStore& store) { return store.getInt(keys::SavedQuest) >= kFirstChapterDone; }

bool playsSecondChapter(const bc::SettingsStore& store, int stage) {
    return inSecondChapter(stage) && secondChapterOpen(store);
}

bool stageUnlocked(const bc::SettingsStore& store, int stage) {
    if (stage < kSecondChapterFirstStage) return stage <= store.getInt(keys::SavedQuest);
    if (stage > kSecondChapterLastStage) return false;
    // Stage 12 is the chapter's level 2, so it needs "SavedQuest2" of at least 2.
    return secondChapterOpen(store) && stage - kSecondChapterFirstStage <= store.getInt(keys::SavedQuest2);
}

void raiseSecondChapter(bc::SettingsStore& store, int stage) {
    // Finishing stage 10 gives 1, which opens stage 11. Replaying an earlier stage gives a smaller
    // number and changes nothing.
    const int next = stage + 1 - kSecondChapterFirstStage;
    if (store.getInt(keys::SavedQuest2) < next) store.setInt(keys::SavedQuest2, next);
}

void skipOneLevel(bc::SettingsStore& store) {
    const int first = store.getInt(keys::SavedQuest);
    // A skip at 9 stores 10, which by itself opens stage 10, since "SavedQuest2" may still be 0.
    if (first < kFirstChapterDone) {
        store.setInt(keys::SavedQuest, first + 1);
        return;
    }
    const int second = store.getInt(keys::SavedQuest2);
    if (second < kSecondChapterLevels) store.setInt(keys::SavedQuest2, second + 1);
}

}  // namespace chapters
