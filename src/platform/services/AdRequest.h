#pragma once
#include <map>
#include <string>
#include <vector>

namespace bc {

// The targeting sent with an ad load. A default-constructed request is the
// plain one: no keywords, no extras, no test devices.
struct AdRequest {
    std::vector<std::string> keywords;
    std::map<std::string, std::string> extras;
    std::vector<std::string> testDevices;

    bool isPlain() const { return keywords.empty() && extras.empty() && testDevices.empty(); }
};

}  // namespace bc
