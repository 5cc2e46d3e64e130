/*
 * Builds the two kinds of response and turns one into the line the driver prints. formatResponse
 * picks the mark from the failed flag. Just the failure text is cleaned here, since a value goes
 * through formatJson.
 */
#include "driver/Response.h"

#include "driver/JsonFormat.h"

#include <utility>
#include "driver/Utf8.h"

namespace bc {

Response Response::success(nlohmann::json value) {
    Response response;
    response.value_ = std::move(value);
    return response;
}

Response Response::failure(std::string message) {
    Response response;
    response.message_ = std::move(message);
    response.failed_ = true;
    return response;
}

namespace {

// A message must not break the one-line-per-command framing: every run of
// line ends becomes one space, other control bytes become '?'.
std::string singleLine(const std::string& message) {
    std::string line;
    line.reserve(message.size());
    bool inLineEnd = false;
    for (unsigned char c : message) {
        bool lineEnd = c == '\n' || c == '\r';
        if (lineEnd) {
            // "a\r\n\nb" comes out as "a b": the flag stays set through the whole run.
            if (!inLineEnd) line += ' ';
        } else if (c < 0x20 && c != '\t') {
            line += '?';
        } else {
            line += static_cast<char>(c);
        }
        inLineEnd = lineEnd;
    }
    // Bytes from 0x80 up pass the loop untouched, so validUtf8 has to see the finished line.
    return line.empty() ? std::string("error") : validUtf8(line);
}

}  // namespace

std::string formatResponse(const Response& response) {
    if (response.isFailure()) return "! " + singleLine(response.message());
    return "= " + formatJson(response.value());
}

}  // namespace bc
