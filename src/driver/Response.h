#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace bc {

// The outcome of one driver command: a success carrying a JSON value (null for
// commands without a value) or a failure carrying a one-line message.
class Response {
public:
    static Response success(nlohmann::json value = nullptr);
    static Response failure(std::string message);

    bool isFailure() const noexcept { return failed_; }
    // The value of a success; null for a failure.
    const nlohmann::json& value() const noexcept { return value_; }
    // The message of a failure; empty for a success.
    const std::string& message() const noexcept { return message_; }

private:
    Response() = default;
    nlohmann::json value_;
    std::string message_;
    bool failed_ = false;
};

// The response as the driver prints it, without the line end:
// "= VALUE" (compact JSON, see formatJson) or "! MESSAGE" (line ends and other
// control bytes replaced so the message stays on one line).
std::string formatResponse(const Response& response);

}  // namespace bc
