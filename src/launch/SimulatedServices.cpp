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
    engine.setService<AdsSdk>(ads);
    engine.setService<SecondAdNetwork>(second);
    engine.setService<ConsentSdk>(std::make_shared<SimulatedConsentSdk>());
    engine.setService<Reachability>(std::make_shared<SimulatedReachability>());
}

}  // namespace bc
