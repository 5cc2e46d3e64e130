// The device around the game: store, clock, orientation, quit.
#include "driver/DriverCommands.h"
#include "driver/EngineCommandHandler.h"

#include "platform/Engine.h"

#include <climits>

namespace bc {

namespace {

// Moving the clock by more than this (about 30 years) is a typo.
constexpr double kMaxClockShift = 1e9;
constexpr std::size_t kMaxKeyLength = 256;

// Shared by every verb of `store`: the key is the second argument, and its length is checked here
// before the settings see it.
const std::string& storeKey(const DriverCommand& c) {
    const std::string& key = c.arg(1);
    if (key.empty() || key.size() > kMaxKeyLength)
        c.fail("store: bad key (expected 1 to " + std::to_string(kMaxKeyLength) + " characters)");
    return key;
}

Response store(const DriverCommand& c) {
    const char* usage = "store get KEY | store has KEY | store set KEY N | store del KEY";
    // The verb is not known yet, so both lengths pass here and each verb narrows the count
    // afterwards. `store get a b` gets through this check and stops at the next one, which wants
    // exactly two.
    c.requireArgs(2, 3, usage);
    const std::string& verb = c.arg(0);
    SettingsStore& settings = c.engine().settings();
    if (verb == "set") {
        c.requireArgs(3, 3, "store set KEY N");
        const std::string& key = storeKey(c);
        // The range is checked before the cast, so the narrowing cannot change the value:
        // 2147483648 is refused, not wrapped to a negative number.
        settings.setInt(key, static_cast<std::int32_t>(c.integer(2, INT32_MIN, INT32_MAX, "value")));
        return Response::success();
    }
    c.requireArgs(2, 2, usage);
    const std::string& key = storeKey(c);
    // Asking hasKey first keeps a missing key (null) apart from a stored 0.
    if (verb == "get") return Response::success(settings.hasKey(key) ? nlohmann::json(settings.getInt(key)) : nlohmann::json(nullptr));
    if (verb == "has") return Response::success(settings.hasKey(key));
    if (verb == "del") {
        settings.deleteKey(key);
        return Response::success();
    }
    c.fail("store: unknown action '" + verb + "' (usage: " + usage + ")");
}

Response clock(const DriverCommand& c) {
    const char* usage = "clock set ISO | clock add S";
    // Three words are allowed because a date and a time split by a space count as two: `clock set
    // 2026-12-23 10:00:00`.
    c.requireArgs(2, 3, usage);
    const std::string& verb = c.arg(0);
    LocalClock& localClock = c.engine().clock();
    if (verb == "set") {
        // The date and time may also be two words, "2026-12-23 10:00:00".
        std::string text = c.restAfter(1);
        std::optional<DateTime> t = parseIsoDateTime(text);
        if (!t) c.fail("clock: bad date and time '" + text + "' (expected e.g. 2026-12-23T10:00:00)");
        localClock.set(static_cast<double>(toWallSeconds(*t)));
        return Response::success();
    }
    if (verb == "add") {
        // The check above let three words through for `set`; `add` takes a single number.
        c.requireArgs(2, 2, "clock add S");
        // Negative seconds are accepted, with the same limit in both directions.
        localClock.advance(c.number(1, -kMaxClockShift, kMaxClockShift, "seconds"));
        return Response::success();
    }
    c.fail("clock: unknown action '" + verb + "' (usage: " + usage + ")");
}

Response orientation(const DriverCommand& c) {
    c.requireArgs(0, 0, "orientation");
    return Response::success(orientationName(c.engine().orientation()));
}

Response quit(const DriverCommand& c) {
    c.requireArgs(0, 0, "quit");
    // Only reports whether the game has asked to quit. The driver's own run goes on until `exit`
    // or the end of the input.
    return Response::success(c.engine().quitRequested());
}

}  // namespace

void registerDeviceCommands(EngineCommandHandler& handler) {
    handler.registerCommand("store", store);
    handler.registerCommand("clock", clock);
    handler.registerCommand("orientation", orientation);
    handler.registerCommand("quit", quit);
}

}  // namespace bc
