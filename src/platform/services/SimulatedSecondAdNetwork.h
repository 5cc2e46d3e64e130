#pragma once
#include <string>
#include <vector>

#include "platform/services/SecondAdNetwork.h"

namespace bc {

// The fallback network without a network: it only writes its calls into
// the ad record it shares with the simulated ads SDK, "second show
// interstitial" and "second load rewarded". It shows nothing.
class SimulatedSecondAdNetwork final : public SecondAdNetwork {
public:
    // records must outlive this object.
    explicit SimulatedSecondAdNetwork(std::vector<std::string>& records) : records_(records) {}

    void showInterstitial() override { records_.push_back("second show interstitial"); }
    void loadRewarded() override { records_.push_back("second load rewarded"); }

private:
    std::vector<std::string>& records_;
};

}  // namespace bc
