#pragma once

namespace bc {

class Engine;

// Sets the outside services the game reaches through Engine::service<T>()
// to their simulations, with the driver's defaults: every ad unit fills and
// a load answers on the frame after it was asked; consent "not required"
// with a form available, each request answered on the next frame; the
// network on and the internet probe answered at once. Services:
//   AdsSdk (SimulatedAdsSdk), SecondAdNetwork (the ads SDK's own
//   SimulatedSecondAdNetwork, writing into the same ad record),
//   ConsentSdk (SimulatedConsentSdk), Reachability (SimulatedReachability).
// Replaces services set before.
void installSimulatedServices(Engine& engine);

}  // namespace bc
