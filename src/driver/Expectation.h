#pragma once
#include "driver/Response.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace bc {

// What a scenario file expects of one command's response.
class Expectation {
public:
    enum class Kind {
        NoError,   // no expectation line: any success
        Equals,    // "= VALUE": a success whose value matches VALUE (see jsonMatches)
        Contains,  // "~ TEXT": a success whose value, written as JSON, contains TEXT,
                   // or a string value or an array's string element containing it
        Fails,     // "! TEXT": a failure whose message contains TEXT; a bare "!" takes any
    };

    // The expectation of a command that has no expectation line.
    static Expectation noError();

    // Whether the line is an expectation: its first non-blank character is
    // '=', '~' or '!' (no command starts with one).
    static bool isExpectationLine(std::string_view line);

    // Parses an expectation line; nullopt with `error` set when "= VALUE" does
    // not hold a JSON value. TEXT is taken without surrounding blanks.
    static std::optional<Expectation> parse(std::string_view line, std::string& error);

    Kind kind() const noexcept { return kind_; }
    bool matches(const Response& response) const;

    // The expectation as it reads in a failure report: "= 500", "~ dealer",
    // "! unknown", "!", or "no error".
    std::string describe() const;

private:
    Kind kind_ = Kind::NoError;
    nlohmann::json value_;
    std::string text_;
};

}  // namespace bc
