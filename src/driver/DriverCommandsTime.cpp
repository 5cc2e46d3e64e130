// Scenes and time: load, scene, frames, seconds, until, timescale.
#include "driver/DriverCommands.h"
#include "driver/DriverLimits.h"
#include "driver/EngineCommandHandler.h"
#include "driver/JsonFormat.h"

#include "platform/Engine.h"

#include <cmath>
#include <optional>

namespace bc {

namespace {

// Rounds to the nearest frame: 0.5 s is 30 frames, 0.01 s (0.6) is 1, and 0.008 s (0.48) is none.
// The limit of 3600 s gives 216000, the same as kMaxFrames.
int framesFor(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }

// The message of the error line the engine wrote for a refused scene.
std::string lastLogLine(Engine& engine) {
    // Reads the whole log without taking from it, unlike the `log` command, which uses
    // takeRecent().
    const auto& lines = engine.log().all();
    if (lines.empty()) return "no reason given";
    const std::string& line = lines.back();
    constexpr std::string_view level = "error: ";
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. A line without the prefix is returned whole.
    return line.rfind(level, 0) == 0 ? line.substr(level.size()) : line;
}

Response load(const DriverCommand& c) {
    c.requireArgs(1, 1, "load NAME");
    const std::string& name = c.arg(0);
    Engine& engine = c.engine();
    // Checked apart from the load so that a mistyped name gets its own message, and the log is
    // consulted only for a scene that exists but refused.
    if (!engine.scenes().hasScene(name)) c.fail("unknown scene: " + name);
    if (!engine.loadSceneNow(name)) c.fail("scene " + name + " refused to load: " + lastLogLine(engine));
    // One frame runs before the answer, so the next command looks at the scene after a step, not
    // straight after loading.
    engine.step();
    return Response::success(name);
}

Response scene(const DriverCommand& c) {
    c.requireArgs(0, 0, "scene");
    const std::string& name = c.engine().scenes().currentScene();
    return Response::success(name.empty() ? nlohmann::json(nullptr) : nlohmann::json(name));
}

Response frames(const DriverCommand& c) {
    c.requireArgs(1, 1, "frames N");
    int count = static_cast<int>(c.integer(0, 0, kMaxFrames, "frame count"));
    c.engine().runFrames(count);
    // Answers the engine's time after the run, not the number of frames asked for.
    return Response::success(c.engine().time().time);
}

Response seconds(const DriverCommand& c) {
    c.requireArgs(1, 1, "seconds S");
    double s = c.number(0, 0, kMaxSeconds, "seconds");
    c.engine().runFrames(framesFor(s));
    return Response::success(c.engine().time().time);
}

// Whether the object is there and its own flag is on. A reference that names
// nothing yet counts as "not yet" (its reason kept for the timeout message);
// one that can never resolve fails the command.
bool isActiveNow(const DriverCommand& c, const Ref& ref, std::string& reason) {
    try {
        GameObject& o = c.refs().object(ref);
        return o.activeSelf() && !o.isDestroyed();
    } catch (const RefError& e) {
        if (!e.isAbsent()) throw;
        reason = e.what();
        return false;
    }
}

Response until(const DriverCommand& c) {
    c.requireArgs(1, 2, "until REF [S]");
    Ref ref = c.ref(0);
    double limit = c.argCount() == 2 ? c.number(1, 0, kMaxSeconds, "seconds") : 60.0;
    int maxFrames = framesFor(limit);
    std::string reason;
    // `frame` counts the steps taken so far. The object is looked at before each step and once
    // more after the last, so a limit of 0 is a single look without stepping, and 2 s means up to
    // 120 steps and 121 looks. Success after 90 steps answers 1.5.
    for (int frame = 0;; ++frame) {
        // Cleared for each look so the timeout message describes the last one: an object that was
        // missing at first but then appeared switched off is reported as not active.
        reason.clear();
        if (isActiveNow(c, ref, reason)) return Response::success(frame / kFramesPerSecond);
        if (frame >= maxFrames) break;
        c.engine().step();
    }
    std::string why = reason.empty() ? ref.toString() + " is not active" : reason;
    c.fail("timeout after " + formatJson(limit) + " s: " + why);
}

Response timescale(const DriverCommand& c) {
    c.requireArgs(0, 0, "timescale");
    return Response::success(c.engine().timeScale());
}

}  // namespace

void registerTimeCommands(EngineCommandHandler& handler) {
    handler.registerCommand("load", load);
    handler.registerCommand("scene", scene);
    handler.registerCommand("frames", frames);
    handler.registerCommand("seconds", seconds);
    handler.registerCommand("until", until);
    handler.registerCommand("timescale", timescale);
}

}  // namespace bc
