/*
 * Settles each simulated probe as it starts, counting it and keeping its address.
 */
#include "platform/services/SimulatedReachability.h"

namespace bc {

void SimulatedReachability::startProbe(const std::string& address) {
    ++probes_;
    lastAddress_ = address;
    result_ = networkOn_ ? onlineOutcome_ : ProbeResult::Unreachable;
}

}  // namespace bc
