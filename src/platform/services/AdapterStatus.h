#pragma once
#include <map>
#include <string>

namespace bc {

// The state of one mediation adapter once the ads SDK has started.
struct AdapterStatus {
    enum class State {
        NotReady,  // the adapter failed to start or is still starting
        Ready,     // the adapter can serve ads
    };
    State state = State::Ready;
    std::string description;
};

// Adapter name to its status, walked in name order.
using InitializationStatus = std::map<std::string, AdapterStatus>;

}  // namespace bc
