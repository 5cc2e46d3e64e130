#pragma once
#include <string>
#include <vector>

#include "platform/RecentLines.h"
#include "platform/services/SecondAdNetwork.h"

namespace bc {

// The fallback network without a network: it only writes its calls into
// the ad record it shares with the simulated ads SDK, "second show
// interstitial" and "second load rewarded". It shows nothing.
class SimulatedSecondAdNetwork final : public SecondAdNetwork {
public:
    // records must outlive this object.
    explicit SimulatedSecondAdNetwork(RecentLines& records) : records_(records) {}

    void showInterstitial() override { records_.push("second show interstitial"); }
    void loadRewarded() override { records_.push("second load rewarded"); }

private:
    RecentLines& records_;
};

}  // namespace bc
