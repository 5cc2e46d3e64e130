#pragma once
#include <string>

namespace bc {

// Why an ad failed to load or to show. The handlers write toString() (or,
// where the game logs the bare message, message) into the debug log.
struct AdError {
    int code = 0;
    std::string message;

    // "Code: 3, Message: No fill."
    std::string toString() const {
        return "Code: " + std::to_string(code) + ", Message: " + message;
    }
};

}  // namespace bc
