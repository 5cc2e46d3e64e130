#pragma once
// The driver's commands for the simulated outside services:
//   ads                        the ad record since the last `ads`
//   ads fill KIND N on|off     whether unit N of KIND fills its next loads
//   ads earn | ads close       the full-screen ad pays and closes / closes
//   ads delay N                ad loads answer N frames after the request
//   consent STATUS             unknown | notrequired | required | obtained
//   consent noform             no consent form is available
//   consent fail STEP TEXT     step update | load | dismiss fails with TEXT
//   net on | net off           the device's network
// They act on the services installSimulatedServices() set; on an engine
// with other services they answer "! ... not simulated in this run".

namespace bc {

class EngineCommandHandler;

// Registers `ads`, `consent` and `net`, replacing stand-ins of those names.
void registerAdsCommands(EngineCommandHandler& handler);

}  // namespace bc
