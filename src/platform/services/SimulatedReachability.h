#pragma once
#include <string>

#include "platform/services/Reachability.h"

namespace bc {

// The device's network as the caller sets it (default on). A probe answers
// at once, on the first poll after it was started: Unreachable while the
// network is off, else the outcome set for a working network (default
// Reachable; Unreachable for a site that errs, Pending for one that never
// answers). The answer is fixed when the probe starts.
class SimulatedReachability final : public Reachability {
public:
    bool isNetworkAvailable() const override { return networkOn_; }
    void startProbe(const std::string& address) override;
    ProbeResult pollProbe() override { return result_; }

    void setNetwork(bool on) { networkOn_ = on; }
    void setOnlineOutcome(ProbeResult outcome) { onlineOutcome_ = outcome; }

    int probeCount() const { return probes_; }
    const std::string& lastAddress() const { return lastAddress_; }

private:
    bool networkOn_ = true;
    ProbeResult onlineOutcome_ = ProbeResult::Reachable;
    ProbeResult result_ = ProbeResult::Unreachable;
    int probes_ = 0;
    std::string lastAddress_;
};

}  // namespace bc
