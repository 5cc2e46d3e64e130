#include "launch/SimulatedServices.h"

#include <memory>

#include "platform/Engine.h"
#include "platform/services/SimulatedAdsSdk.h"
#include "platform/services/SimulatedConsentSdk.h"
#include "platform/services/SimulatedReachability.h"

namespace bc {

void installSimulatedServices(Engine& engine) {
    auto ads = std::make_shared<SimulatedAdsSdk>();
    // The second network lives inside the ads SDK (they share one record),
    // so its service pointer shares the SDK's ownership.
    std::shared_ptr<SecondAdNetwork> second(ads, &ads->secondNetwork());
    auto consent = std::make_shared<SimulatedConsentSdk>();
    engine.setService<AdsSdk>(ads);
    engine.setService<SecondAdNetwork>(second);
    engine.setService<ConsentSdk>(consent);
    // The bot and the window's overlays work the simulated forms every frame.
    engine.publishService(ads);
    engine.publishService(consent);
    engine.setService<Reachability>(std::make_shared<SimulatedReachability>());
}

}  // namespace bc
