/*
 * Reads and checks the arguments of one command line. The typed readers take their word through
 * arg, parse it and hold it to the caller's inclusive range. Refusals end in fail, which throws,
 * so the code after a check can rely on it.
 */
#include "driver/DriverCommand.h"

#include "driver/CommandHandler.h"
#include "launch/CommandLine.h"
#include "driver/JsonFormat.h"

namespace bc {

namespace {

std::string show(double x) { return formatJson(x); }

}  // namespace

const std::string& DriverCommand::arg(std::size_t i) const {
    // The command's name is word 0, hence the shift by one: for "frames 10", arg(1) looks for word
    // 2 of 2 and reports "missing argument 2".
    if (i + 1 >= words_.size()) fail(name() + ": missing argument " + std::to_string(i + 1));
    return words_[i + 1];
}

std::string DriverCommand::restAfter(std::size_t skipArgs) const { return restOfLine(rawLine_, skipArgs + 1); }

void DriverCommand::requireArgs(std::size_t min, std::size_t max, std::string_view usage) const {
    std::size_t n = argCount();
    if (n < min || n > max) {
        std::string count = n < min ? "too few arguments" : "too many arguments";
        fail(name() + ": " + count + " (usage: " + std::string(usage) + ")");
    }
}

std::int64_t DriverCommand::integer(std::size_t i, std::int64_t min, std::int64_t max, std::string_view what) const {
    const std::string& word = arg(i);
    std::optional<std::int64_t> x = parseInteger(word);
    // An unparsable word leaves x empty and is refused with the same message as one out of range.
    if (!x || *x < min || *x > max)
        fail(name() + ": bad " + std::string(what) + " '" + word + "' (expected a whole number from " + std::to_string(min) +
             " to " + std::to_string(max) + ")");
    return *x;
}

double DriverCommand::number(std::size_t i, double min, double max, std::string_view what) const {
    const std::string& word = arg(i);
    std::optional<double> x = parseNumber(word);
    if (!x || *x < min || *x > max)
        fail(name() + ": bad " + std::string(what) + " '" + word + "' (expected a number from " + show(min) + " to " +
             show(max) + ")");
    return *x;
}

void DriverCommand::fail(const std::string& message) const { throw CommandError(message); }

}  // namespace bc
