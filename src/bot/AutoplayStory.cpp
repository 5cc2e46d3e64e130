/*
 * Plays the story as one loop around the current scene. In the game scene it hands over to
 * AutoplayStage::play and then leaves through the success panel; in other scenes it steps the
 * front end with a scorer that picks the way forward. The checklist, the stage due next and the
 * reason for stopping are carried from pass to pass. A non-empty reason ends the loop, as does the
 * menu after the last stage. The tables, the store and the verdict are printed either way.
 */
#include "bot/AutoplayStory.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "bot/AutoplayReport.h"
#include "bot/AutoplaySession.h"
#include "frontend/CLManager.h"
#include "platform/ui/Button.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace bc {

namespace {

// Stages count from 0 and levels from 1, so stage 9 is level 10 and stage 14 is level 15.
constexpr int kFirstChapterEnd = 9;    // its final panel's home button leads to the menu
constexpr int kSecondChapterEnd = 14;  // and then the second chapter's, to the end of the story
constexpr double kQuietSeconds = 40;           // the front end is stuck after this long without news
constexpr double kPanelSettles = 3;            // the success panel's own steps are done by then
constexpr double kLeaveSeconds = 30;
constexpr double kStoryCap = 3 * 60 * 60;      // play seconds for the whole story

// The number in "CLManager.setLevel(3)".
int argumentOf(const std::string& binding) {
    // The number is read from just after the first parenthesis up to the first character that is
    // no digit. Without a parenthesis or a number there, n keeps its -1, which as a score means
    // "do not press".
    const std::size_t open = binding.find('(');
    int n = -1;
    if (open != std::string::npos) std::from_chars(binding.data() + open + 1, binding.data() + binding.size(), n);
    return n;
}

int frontEndScore(const ButtonSeen& seen) {
    // The scores form bands: a confirmation goes before a way forward, and that before a level
    // button, whose score is just its stage number. Ranks have to stay well below 500 for the
    // bands not to overlap.
    switch (seen.rule.role) {
        case ButtonRole::Confirm: return 1000 + seen.rule.rank;
        case ButtonRole::Forward: return 500 + seen.rule.rank;
        case ButtonRole::LevelChoice: return levelButtonScore(seen);
        default: return -1;
    }
}

// After a success: the next-level button, or on the final panel its home button.
int leavingScore(const ButtonSeen& seen) {
    // Confirm gets 0, the lowest score that still allows a press, so a next-level or home button
    // with a positive rank goes first.
    if (seen.rule.role == ButtonRole::NextLevel || seen.rule.role == ButtonRole::FinalHome) return seen.rule.rank;
    return seen.rule.role == ButtonRole::Confirm ? 0 : -1;
}

// The first four are ticked by note() as the scenes go by; the two final homes are set by
// playStory after stages 9 and 14.
struct Checklist {
    bool menu = false, privacy = false, shop = false, selection = false, finalHome = false, secondFinalHome = false;
};

void note(AutoplaySession& s, Checklist& c) {
    const std::string& scene = s.engine().scenes().currentScene();
    auto tick = [&](bool& done, bool now, const char* what) {
        // A tick holds for good and is announced once, though note() runs in each pass of the
        // story loop.
        if (done || !now) return;
        done = true;
        s.observer().say(std::string("story: ") + what);
    };
    tick(c.menu, scene == "MainMenu", "consent settled, the main menu is up");
    // An accepted policy may already be in the store, so it counts only once the menu has been
    // seen.
    tick(c.privacy, c.menu && s.engine().settings().getInt("PrivacyPolicy") == 1, "privacy policy accepted");
    tick(c.shop, scene == "Inappurchase", "the shop (player and car selection) is up");
    tick(c.selection, scene == "CrazylevelScene", "the level selection is up");
}

// Presses on from a stage's success panel; true when the scene was left.
bool leaveStage(AutoplaySession& s) {
    Engine& e = s.engine();
    // The load count tells that the stage was left. The scene name could not, since the next level
    // plays in "MainScene" again.
    const int loads = e.scenes().loadCount();
    const double start = s.clock();
    while (e.scenes().loadCount() == loads) {
        if (s.clock() - start > kLeaveSeconds) return false;
        // No button is scored until time has stopped or 3 s have passed, so the panel can finish
        // its steps before it is pressed.
        const bool settled = e.timeScale() == 0 || s.clock() - start > kPanelSettles;
        s.step({settled ? AutoplayButtons::Scorer(leavingScore) : nullptr, false, false});
    }
    return true;
}

void printStore(std::ostream& out, Engine& e) {
    SettingsStore& store = e.settings();
    out << "\nfinal store:";
    // A missing key prints as "absent", to tell it from a stored 0.
    for (const char* key : {"Quest", "SavedQuest", "SavedQuest2", "TotalScore", "UnlockCar01", "UnlockCar02", "UnlockCar10", "UnlockCar11",
                            "UnlockCar12", "UnLockPlayer", "carNo", "car1", "car2"})
        out << ' ' << key << '=' << (store.hasKey(key) ? std::to_string(store.getInt(key)) : std::string("absent"));
    out << '\n';
}

// One table per chapter: levels 1 to 10, then 11 to 15.
void printChapterTables(std::ostream& out, const std::vector<StageResult>& stages) {
    // Relies on the stages being in rising order, as they are played. If a saved game starts in
    // the second chapter, this is the first entry and the table of chapter 1 has no rows.
    const auto second = std::find_if(stages.begin(), stages.end(), [](const StageResult& r) { return r.stage > kFirstChapterEnd; });
    out << "\nchapter 1";
    printStageTable(out, {stages.begin(), second});
    if (second == stages.end()) return;
    out << "\nchapter 2";
    printStageTable(out, {second, stages.end()});
}

}  // namespace

int levelButtonScore(const ButtonSeen& seen) {
    if (seen.rule.role != ButtonRole::LevelChoice) return -1;
    // A level is locked when its picture is the manager's lock image; if the manager or the
    // picture is missing, the button counts as open. With stages 0 to 3 open and 4 locked, the
    // scores are 0 to 3 and -1, so stage 3 is picked.
    auto* manager = seen.button->engine().findObjectOfType<CLManager>();
    const auto* picture = seen.button->gameObject().getComponent<Image>();
    if (manager && picture && picture->sprite() == manager->lockImage) return -1;
    return argumentOf(seen.bindings);
}

StoryOutcome playStory(AutoplaySession& s, std::ostream& out) {
    StoryOutcome story;
    Engine& e = s.engine();
    Checklist checks;
    e.loadSceneNow("Boot");
    const AutoplayIntent frontEnd{frontEndScore, false, false};
    double quietSince = 0;
    int expected = 0;
    int first = 0;  // the first stage played: 0, or the stored stage of a saved game
    std::string stopped;
    while (stopped.empty()) {
        note(s, checks);
        // A copy, because the step below can change the scene while the stop message still has to
        // name the one this pass began in.
        const std::string scene = e.scenes().currentScene();
        if (scene == "MainScene") {
            const int stage = e.settings().getInt("Quest");
            // A store with progress: the level selection offers the stored
            // stage first, and the story goes on from there.
            if (story.stages.empty() && stage != expected) {
                // Only the first stage may set the starting point; later a stage out of turn stops
                // the story. With 4 stored, it goes on from level 5 and expects stage 5 next.
                s.observer().say("story: a saved game, continued from level " + std::to_string(stage + 1));
                expected = first = stage;
            }
            StageResult result = AutoplayStage::play(s, stage);
            // Stored before the result is judged, so a failed stage shows in the tables too.
            story.stages.push_back(result);
            // The order matters: the panel is left only after a success of the stage that was due,
            // and where the home button led is looked at only once the scene has changed.
            if (!result.succeeded()) stopped = "level " + std::to_string(stage + 1) + " did not succeed";
            else if (stage != expected) stopped = "stage " + std::to_string(stage) + " came where stage " + std::to_string(expected) + " was due";
            else if (!leaveStage(s)) stopped = "the success panel of stage " + std::to_string(stage) + " could not be left";
            else if (stage == kFirstChapterEnd) checks.finalHome = e.scenes().currentScene() == "MainMenu";
            else if (stage == kSecondChapterEnd) checks.secondFinalHome = e.scenes().currentScene() == "MainMenu";
            ++expected;
            // The stage may have taken minutes, which must not count as quiet time of the front
            // end.
            quietSince = s.clock();
            continue;
        }
        // The menu is also passed on the way in and between the chapters, so it ends the story
        // only after the last stage's home button.
        if (checks.secondFinalHome && scene == "MainMenu") break;
        s.step(frontEnd);
        quietSince = std::max({quietSince, s.observer().lastNewsAt(), s.lastActionFrame() / 60.0});
        if (s.clock() - quietSince > kQuietSeconds)
            stopped = "nothing happened for 40 s in " + scene + "; " + describeSituation(s);
        else if (s.clock() > kStoryCap)
            stopped = "the story took longer than three hours of play";
    }
    if (checks.secondFinalHome) s.observer().say("story: the second chapter's final home button led to the main menu");
    // Two seconds at 60 frames, run before the store is printed and checked below.
    for (int i = 0; i < 120; ++i) s.step(frontEnd);  // the menu settles and stores what it stores
    printChapterTables(out, story.stages);
    printStore(out, e);
    // The count alone does not prove success, as it also goes up after a failed stage: if level 15
    // fails, expected is still 15. So each result is checked as well.
    const bool allLevels = expected == kSecondChapterEnd + 1 &&
                           std::all_of(story.stages.begin(), story.stages.end(), [](const StageResult& r) { return r.succeeded(); });
    const SettingsStore& store = e.settings();
    const bool progress = store.getInt("Quest") == kSecondChapterEnd && store.getInt("SavedQuest") == 10 &&
                          store.getInt("SavedQuest2") == 5;
    story.passed = checks.menu && checks.privacy && checks.shop && checks.selection && allLevels && checks.finalHome &&
                   checks.secondFinalHome && progress;
    out << "story: consent and menu " << (checks.menu ? "yes" : "NO") << ", privacy accepted " << (checks.privacy ? "yes" : "NO")
        << ", shop " << (checks.shop ? "yes" : "NO") << ", level selection " << (checks.selection ? "yes" : "NO")
        << ", levels " << first + 1 << " to 15 " << (allLevels ? "yes" : "NO") << ", final home of chapter 1 "
        << (checks.finalHome ? "yes" : "NO") << " and of chapter 2 " << (checks.secondFinalHome ? "yes" : "NO")
        << ", SavedQuest 10 and SavedQuest2 5 " << (progress ? "yes" : "NO") << '\n';
    if (!stopped.empty()) out << "story stopped: " << stopped << '\n';
    out << (story.passed ? "the story was played to its end\n" : "the story was NOT played to its end\n");
    return story;
}

}  // namespace bc
