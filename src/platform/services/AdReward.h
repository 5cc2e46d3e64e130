#pragma once
#include <string>

namespace bc {

// What a rewarded ad says it pays, as configured on its ad unit.
struct AdReward {
    std::string type;
    double amount = 0;
};

}  // namespace bc
