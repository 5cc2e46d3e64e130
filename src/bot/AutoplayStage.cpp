/*
 * Plays one stage as a loop of single frames, in two phases. The first steps the session without
 * pressing until the game scene and its director both exist. The second lets the bot press, reads
 * the director afresh after the step and tests for an ending in a fixed order: scene left, wrong
 * stage, success, failure, quiet for too long, out of time. The first test that holds decides the
 * outcome, and most of the bad endings add describeSituation's text to the report.
 */
#include "bot/AutoplayStage.h"

#include <algorithm>
#include <cstdio>

#include "bot/AutoplaySession.h"
#include "platform/Engine.h"
#include "bot/AutoplayGoals.h"

namespace bc {

namespace {

constexpr double kLoadSeconds = 30;      // "Loading" brings the game scene up well within this
constexpr double kTimerMargin = 15;      // game seconds past the stage timer before the bot gives up
constexpr double kStillTimeCap = 120;    // play seconds past twice the timer (time stopped behind a panel)

// A panel counts only while it is alive and its parents are active too; a null pointer counts as
// not shown.
bool shown(const GameObject* o) { return o && !o->isPendingDestroy() && o->activeInHierarchy(); }

// A skip button is what a player presses when the game seems to wait and
// it is the only thing offered (after the tutorial pages it is the way on).
constexpr double kSkipWhenQuiet = 8;

// Skip joins the roles only when the game has been quiet, so that dialogue is not skipped while it
// still brings news.
AutoplayIntent stageIntent(bool quiet) {
    if (quiet) return {byRoles({ButtonRole::Confirm, ButtonRole::Action, ButtonRole::Skip}), true, true};
    return {byRoles({ButtonRole::Confirm, ButtonRole::Action}), true, true};
}

std::string seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

}  // namespace

namespace {

std::string panelsAndButtons(AutoplaySession& session) {
    std::string out = "panels shown: ";
    const std::vector<std::string> panels = session.observer().shownPanels();
    if (panels.empty()) out += "none";
    for (std::size_t i = 0; i < panels.size(); ++i) out += (i ? " | " : "") + panels[i];
    std::string waiting, unknown;
    // Sorts the pressable buttons into known and unknown ones. Meta buttons land in neither list,
    // so a report can be without buttons although some could be pressed.
    for (const ButtonSeen& b : session.buttons().pressable()) {
        const std::string what = "\"" + b.label + "\" " + b.name + " [" + b.bindings + "]";
        if (b.rule.role == ButtonRole::Unknown) unknown += (unknown.empty() ? "" : ", ") + what;
        else if (b.rule.role != ButtonRole::Meta) waiting += (waiting.empty() ? "" : ", ") + what;
    }
    if (!waiting.empty()) out += "; buttons it would press: " + waiting;
    if (!unknown.empty()) out += "; pressable buttons it does not know: " + unknown;
    return out;
}

}  // namespace

std::string describeSituation(AutoplaySession& session) {
    const std::optional<DirectorView> gm = session.director();
    // Without a director there is no goal, timer or stick worth telling, so the scene name stands
    // in. The story's front end asks for a report in this state.
    if (!gm) return "scene " + session.engine().scenes().currentScene() + "; " + panelsAndButtons(session);
    std::string out;
    if (GameObject* goal = goalToHeadFor(*gm)) out += "goal \"" + goal->tag() + "\" (" + goal->name() + ")";
    else out += "no current goal";
    out += "; last line: " +
           (session.observer().lastLine().empty() ? std::string("none") : "\"" + session.observer().lastLine() + "\"");
    out += "; stick: " + session.mover().status() + "; " + panelsAndButtons(session);
    char state[128];
    std::snprintf(state, sizeof state, "; time scale %.0f, timer %.1f s, inDialogue %s, sittingInCar %s",
                  session.engine().timeScale(), gm->timer, gm->inDialogue ? "true" : "false",
                  gm->sittingInCar ? "true" : "false");
    out += state;
    const std::vector<std::string>& problems = session.observer().recentProblems();
    if (!problems.empty()) out += "; the game's last warnings and errors:";
    for (const std::string& p : problems) out += " \"" + p + "\"";
    return out;
}

StageResult AutoplayStage::play(AutoplaySession& session, int stage) {
    StageResult result;
    result.stage = stage;
    Engine& engine = session.engine();
    // The coins are read before the first step, so whatever the stage adds falls between
    // coinsBefore and coinsAfter.
    result.coinsBefore = engine.settings().getInt("TotalScore");
    // Frames over 60 give the start on the scale of session.clock(), so subtracting them from the
    // clock gives play seconds. Game time is kept apart because it can stand still.
    const int startFrame = session.frame();
    const double startGame = engine.time().time;
    const AutoplayIntent waiting{nullptr, false, false};
    // The scene's name alone is not enough: the loop below reads the director, so that has to
    // exist as well.
    while (engine.scenes().currentScene() != "MainScene" || !session.director()) {
        if (session.clock() - startFrame / 60.0 > kLoadSeconds) {
            result.outcome = "not loaded";
            result.report = "the game scene did not come up within " + seconds(kLoadSeconds) + " (scene " +
                            engine.scenes().currentScene() + ")";
            return result;
        }
        session.step(waiting);
    }
    // Counted once the scene is up, so its own load is not taken for leaving it. Any later load
    // changes the count, even a reload under the same name.
    const int loads = engine.scenes().loadCount();
    float timer = 0;
    // The quiet time starts here, after loading, or a slow load would use up part of it.
    double quietSince = session.clock();
    for (;;) {
        // Judged on the quiet time up to the previous frame. Skip comes in after 8 s and the stage
        // is given up after 40 s, which leaves about 32 s for a skip to get things going.
        session.step(stageIntent(session.clock() - quietSince > kSkipWhenQuiet));
        const std::optional<DirectorView> gm = session.director();
        result.seconds = session.clock() - startFrame / 60.0;
        result.gameSeconds = engine.time().time - startGame;
        result.coinsAfter = engine.settings().getInt("TotalScore");
        // This comes before the other tests because they read through gm, which is empty once the
        // director is gone.
        if (engine.scenes().loadCount() != loads || !gm) {
            result.outcome = "stuck";
            result.report = "the game scene was left for " + engine.scenes().currentScene();
            return result;
        }
        // The stage comes from the store (set at the director's start-up): a
        // store that did not keep the stage asked for must not have another
        // stage's success counted for it.
        if (gm->stage != stage) {
            result.outcome = "wrong stage";
            result.report = "stage " + std::to_string(stage) + " was asked for, but the game scene plays stage " +
                            std::to_string(gm->stage);
            return result;
        }
        // The largest timer value seen is kept, so a timer that runs down does not shrink the
        // limits below.
        timer = std::max(timer, gm->timer);
        // Success is tested before failure and before the time limits, so a success panel that
        // opens in the last allowed frame still counts.
        if (shown(gm->successPanel) || shown(gm->lastSuccessPanel)) {
            result.outcome = "success";
            return result;
        }
        if (shown(gm->failPanel)) {
            result.outcome = "failed";
            result.report = "the failure panel opened; " + describeSituation(session);
            return result;
        }
        // Frame 0 stands for "not moving" and has no weight in the maximum below; while the
        // character moves, the quiet time restarts in each frame.
        const int lastMove = session.mover().isMoving(session.frame()) ? session.frame() : 0;
        // The old value takes part in the maximum, so events from before this stage cannot move it
        // back. With news at 18 s and a press at frame 1200 (20 s), quiet counts from 20 s and the
        // stage is stuck after 60 s.
        quietSince = std::max({quietSince, session.observer().lastNewsAt(), session.lastActionFrame() / 60.0,
                               lastMove / 60.0});
        if (session.clock() - quietSince > kStuckSeconds) {
            result.outcome = "stuck";
            result.report = "nothing happened for " + seconds(kStuckSeconds) + "; " + describeSituation(session);
            return result;
        }
        // For a timer of 60 s the bot gives up past 75 game seconds or past 240 play seconds. The
        // second limit is what ends a stage whose game time stands still.
        if (result.gameSeconds > timer + kTimerMargin || result.seconds > 2 * timer + kStillTimeCap) {
            result.outcome = "out of time";
            result.report = "the stage's " + seconds(timer) + " ran out without an outcome; " + describeSituation(session);
            return result;
        }
    }
}

}  // namespace bc
