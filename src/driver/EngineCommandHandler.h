#pragma once
#include "driver/CommandHandler.h"
#include "driver/DriverCommand.h"
#include "driver/RefResolver.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bc {

class Engine;

// The game's side of `brindlecove drive`: a table of commands by name, each
// a function of the command line. The standard commands of the protocol are
// registered by the constructor (DriverCommands.h lists them by group);
// the parts of the game that bring their own commands (ads, consent, goals)
// register them with registerCommand(), which replaces a command of the same
// name, so a stand-in answering "not available yet" is simply overwritten.
//
// The handler does not own the engine; it must outlive the handler.
class EngineCommandHandler : public CommandHandler {
public:
    using Handler = std::function<Response(const DriverCommand&)>;

    explicit EngineCommandHandler(Engine& engine);

    void registerCommand(std::string name, Handler handler);
    bool hasCommand(const std::string& name) const { return commands_.count(name) > 0; }

    Response handle(const std::vector<std::string>& words, const std::string& rawLine) override;

    Engine& engine() const { return engine_; }
    const RefResolver& refs() const { return refs_; }

private:
    Engine& engine_;
    RefResolver refs_;
    std::map<std::string, Handler, std::less<>> commands_;
};

}  // namespace bc
