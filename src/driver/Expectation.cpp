/*
 * Turns a scenario's expectation line into a marker kind plus its text or JSON value, then tests a
 * response against it. The parser and the line check share the same trimming, so an indented line
 * is recognised and parsed alike. For an equality check the response value is printed and read
 * back, then compared with tolerance; the other two markers search plain text. Only the failure
 * marker accepts a failed response.
 */
#include "driver/Expectation.h"

#include "driver/JsonFormat.h"
#include "driver/JsonMatch.h"

namespace bc {

namespace {

std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Searches the printed form first, so "12" is found in 3.125 or in a nested object. The raw pass
// then covers a string or an array's direct string elements, not strings deeper down. An empty
// text matches every value.
bool valueContains(const nlohmann::json& value, const std::string& text) {
    if (formatJson(value).find(text) != std::string::npos) return true;
    // Unescaped too, so "~ say \"hi\"" is not needed to find a quote in a string.
    if (value.is_string()) return value.get_ref<const std::string&>().find(text) != std::string::npos;
    if (!value.is_array()) return false;
    for (const auto& element : value) {
        if (element.is_string() && element.get_ref<const std::string&>().find(text) != std::string::npos) return true;
    }
    return false;
}

// The value as the driver prints it, read back: a check then sees exactly
// what a person running the same commands would (NaN as null, 6 decimals).
nlohmann::json asPrinted(const nlohmann::json& value) {
    // formatJson turns 2.0 into "2", which reads back as an integer, so a later comparison with an
    // integer is exact.
    return nlohmann::json::parse(formatJson(value), nullptr, false);
}

}  // namespace

Expectation Expectation::noError() { return Expectation(); }

bool Expectation::isExpectationLine(std::string_view line) {
    std::string_view text = trimmed(line);
    return !text.empty() && (text.front() == '=' || text.front() == '~' || text.front() == '!');
}

std::optional<Expectation> Expectation::parse(std::string_view line, std::string& error) {
    std::string_view text = trimmed(line);
    if (text.empty()) {
        error = "not an expectation";
        return std::nullopt;
    }
    char marker = text.front();
    std::string_view rest = trimmed(text.substr(1));
    Expectation expectation;
    expectation.text_ = std::string(rest);
    if (marker == '~') {
        expectation.kind_ = Kind::Contains;
    } else if (marker == '!') {
        expectation.kind_ = Kind::Fails;
    } else if (marker == '=') {
        expectation.kind_ = Kind::Equals;
        // Passing false makes bad JSON, including nothing at all after the marker, come back as
        // discarded instead of throwing.
        expectation.value_ = nlohmann::json::parse(rest, nullptr, false);
        if (expectation.value_.is_discarded()) {
            error = "a JSON value after '='";
            return std::nullopt;
        }
    } else {
        error = "not an expectation";
        return std::nullopt;
    }
    return expectation;
}

bool Expectation::matches(const Response& response) const {
    switch (kind_) {
    case Kind::NoError: return !response.isFailure();
    case Kind::Equals: return !response.isFailure() && jsonMatches(value_, asPrinted(response.value()));
    case Kind::Contains: return !response.isFailure() && valueContains(response.value(), text_);
    // A bare marker leaves text_ empty, and find() of an empty text succeeds at 0, so any failure
    // message passes.
    case Kind::Fails: return response.isFailure() && response.message().find(text_) != std::string::npos;
    }
    return false;
}

std::string Expectation::describe() const {
    switch (kind_) {
    case Kind::NoError: return "no error";
    case Kind::Equals: return "= " + text_;
    case Kind::Contains: return "~ " + text_;
    case Kind::Fails: return text_.empty() ? "!" : "! " + text_;
    }
    return {};
}

}  // namespace bc
