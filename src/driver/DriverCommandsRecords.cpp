// Records of what the game did since the last call of the same command:
// log, events, sounds, links.
#include "driver/DriverCommands.h"
#include "driver/EngineCommandHandler.h"

#include "platform/Engine.h"

namespace bc {

namespace {

using Take = std::vector<std::string> (*)(Engine&);

// The returned handler owns the name, since it is called long after this function has returned.
// The name doubles as the usage text when arguments are given. `take` is a plain function pointer,
// so a lambda passed here must not capture anything.
EngineCommandHandler::Handler record(std::string name, Take take) {
    return [name = std::move(name), take](const DriverCommand& c) {
        c.requireArgs(0, 0, name);
        return Response::success(take(c.engine()));
    };
}

std::vector<std::string> takeLinks(Engine& engine) {
    // Null when the run does not record links. A take function gets only the engine, so it throws
    // CommandError itself instead of going through DriverCommand::fail.
    RecordingLinkOpener* links = engine.recordedLinks();
    if (!links) throw CommandError("links: this run opens links instead of recording them");
    return links->takeRecent();
}

}  // namespace

void registerRecordCommands(EngineCommandHandler& handler) {
    handler.registerCommand("log", record("log", [](Engine& e) { return e.log().takeRecent(); }));
    handler.registerCommand("events", record("events", [](Engine& e) { return e.analytics().takeRecent(); }));
    handler.registerCommand("sounds", record("sounds", [](Engine& e) { return e.audio().takeRecent(); }));
    handler.registerCommand("links", record("links", takeLinks));
}

}  // namespace bc
