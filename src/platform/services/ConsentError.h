#pragma once
#include <functional>
#include <optional>
#include <string>

namespace bc {

// A failed consent request. Its text form is the message alone, so that a
// log line built as "prefix " + toString() reads exactly as the SDK said it.
struct ConsentError {
    int code = 0;
    std::string message;

    std::string toString() const { return message; }
};

// The answer to a request that either succeeds or fails: no error on success.
using ConsentErrorCallback = std::function<void(const std::optional<ConsentError>& error)>;

}  // namespace bc
