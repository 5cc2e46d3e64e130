#pragma once
#include <string>

namespace bc {

enum class ProbeResult {
    Pending,      // asked, no answer yet
    Reachable,    // the address answered with success
    Unreachable,  // it answered with an error, did not answer in time, or could not be asked
};

// The device's network and a probe of whether an address on the internet
// answers. Nothing here blocks the frame: a probe runs in the background
// and the caller polls it.
class Reachability {
public:
    virtual ~Reachability() = default;

    // Whether the device reports any network at all; asks nobody.
    virtual bool isNetworkAvailable() const = 0;
    // Starts probing address, replacing the probe before it (whose answer
    // is then never reported).
    virtual void startProbe(const std::string& address) = 0;
    // The result of the latest probe; Unreachable when none was started.
    virtual ProbeResult pollProbe() = 0;
};

}  // namespace bc
