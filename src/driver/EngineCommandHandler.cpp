/*
 * Keeps the table from command names to handlers and calls the one matching a line's first word,
 * with the engine and the shared reference resolver.
 */
#include "driver/EngineCommandHandler.h"

#include "driver/DriverCommands.h"

namespace bc {

EngineCommandHandler::EngineCommandHandler(Engine& engine) : engine_(engine), refs_(engine) {
    // Must come first: a later registration replaces an earlier one of the same name, so
    // placeholders would overwrite real commands.
    registerPendingCommands(*this);
    registerTimeCommands(*this);
    registerActingCommands(*this);
    registerLookingCommands(*this);
    registerUiCommands(*this);
    registerDeviceCommands(*this);
    registerRecordCommands(*this);
}

void EngineCommandHandler::registerCommand(std::string name, Handler handler) {
    commands_.insert_or_assign(std::move(name), std::move(handler));
}

Response EngineCommandHandler::handle(const std::vector<std::string>& words, const std::string& rawLine) {
    // Needs at least one word; DriverSession drops empty lines beforehand.
    auto it = commands_.find(words.front());
    if (it == commands_.end()) return Response::failure("unknown command: " + words.front());
    return it->second(DriverCommand(engine_, refs_, words, rawLine));
}

}  // namespace bc
