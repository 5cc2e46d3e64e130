// Commands of the protocol whose parts of the game are not in the driver
// yet. Each answers "not available yet" until its owner registers the real
// command under the same name (EngineCommandHandler::registerCommand).
#include "driver/DriverCommands.h"
#include "driver/EngineCommandHandler.h"

namespace bc {

void registerPendingCommands(EngineCommandHandler& handler) {
    for (const char* name : {"goal", "reach", "ads", "consent", "net"}) {
        handler.registerCommand(name, [](const DriverCommand& c) -> Response { c.fail(c.name() + ": not available yet"); });
    }
}

}  // namespace bc
