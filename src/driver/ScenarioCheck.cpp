/*
 * Runs a script of driver commands and tallies how their responses compare with the expectations
 * written under them. runScenario opens the file and makes the handler, run pairs a command with
 * the line after it, and check executes the command in the session and judges the response.
 * Pairing needs one line of read-ahead, so a line that turns out to be the next command waits in
 * pending_ and nextLine hands it out first. Failures go through report, which both counts and
 * prints them, and the tally decides the exit status.
 */
#include "driver/ScenarioCheck.h"

#include "driver/CrashNote.h"
#include "driver/Utf8.h"
#include "launch/CommandLine.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>

namespace bc {

namespace {

// Long values (a whole log) would bury the report; the start is what tells.
constexpr std::size_t maxShownLength = 400;

// text[cut] is the first byte to go. If a three-byte character fills bytes 399 to 401, byte 400 is
// a continuation byte, so cut moves back to 399 and the character is dropped whole.
std::string shortened(std::string text) {
    if (text.size() <= maxShownLength) return text;
    std::size_t cut = maxShownLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a UTF-8 sequence
    text.resize(cut);
    return text + "...";
}

}  // namespace

ScenarioCheck::ScenarioCheck(CommandHandler& handler, std::string fileName, std::ostream& out)
    : session_(handler), fileName_(std::move(fileName)), out_(out) {}

ScenarioResult ScenarioCheck::run(std::istream& in) {
    LineReader reader(in);
    pending_.reset();
    result_ = {};
    std::size_t commands = 0;
    while (std::optional<InputLine> line = nextLine(reader)) {
        if (Expectation::isExpectationLine(line->text)) {
            report(line->number, "a command before '" + line->text + "'", "none");
            continue;
        }
        ++commands;
        // The expectation belongs to this command only if it comes next.
        std::optional<InputLine> expectationLine = nextLine(reader);
        if (expectationLine && !Expectation::isExpectationLine(expectationLine->text)) {
            pending_ = std::move(expectationLine);
            expectationLine.reset();
        }
        // Tests whether a status is present, not its value, so `exit 0` ends the loop as well.
        if (std::optional<int> status = check(*line, expectationLine)) {
            judgeExit(*line, *status, reader);
            break;
        }
    }
    // A file that checks nothing must not pass as if it had checked all.
    if (commands == 0) report(0, "at least one command", "an empty file or only comments");
    return result_;
}

// `exit N` ends the scenario. The lines after it and a failing status are
// not what a passing scenario looks like: each is a failure of its own.
void ScenarioCheck::judgeExit(const InputLine& exitLine, int status, LineReader& reader) {
    if (status != 0) report(exitLine.number, "exit 0 or the end of the file", "exit " + std::to_string(status));
    std::size_t skipped = 0;
    // nextLine serves a command held in pending_ before reading on, so one read ahead while
    // looking for the expectation of `exit` is counted too.
    while (std::optional<InputLine> line = nextLine(reader))
        if (!Expectation::isExpectationLine(line->text)) ++skipped;
    if (skipped > 0)
        report(exitLine.number, "the end of the file after exit",
               std::to_string(skipped) + (skipped == 1 ? " command" : " commands") + " after it, not run");
}

std::optional<InputLine> ScenarioCheck::nextLine(LineReader& reader) {
    if (pending_) {
        std::optional<InputLine> line = std::move(pending_);
        // A moved-from optional still counts as holding a value; without the reset the next call
        // would take this branch again.
        pending_.reset();
        return line;
    }
    while (std::optional<InputLine> line = reader.next()) {
        if (!isBlankOrComment(line->text)) return line;
    }
    return std::nullopt;
}

std::optional<int> ScenarioCheck::check(const InputLine& command, const std::optional<InputLine>& expectationLine) {
    Expectation expectation = Expectation::noError();
    std::size_t reportLine = command.number;
    bool usable = true;
    if (expectationLine) {
        reportLine = expectationLine->number;
        std::string problem = expectationLine->tooLong ? "an expectation line of reasonable length" : "";
        std::optional<Expectation> parsed;
        if (problem.empty()) parsed = Expectation::parse(expectationLine->text, problem);
        if (parsed) {
            expectation = std::move(*parsed);
        } else {
            // The failure is counted here, so `usable` keeps the response from being judged as a
            // second check while the command still runs.
            report(reportLine, problem, shortened(expectationLine->text));
            usable = false;
        }
    }
    // The note must be set before execute, since a crash in there leaves no later chance to name
    // the command.
    setCrashNote(fileName_ + ':' + std::to_string(command.number) + ": " + shortened(command.text));
    SessionStep step = session_.execute(command);
    if (usable) {
        if (expectation.matches(step.response)) {
            ++result_.passed;
        } else {
            report(reportLine, expectation.describe(), shortened(formatResponse(step.response)));
        }
    }
    if (step.kind != SessionStep::Kind::Exit) return std::nullopt;
    return step.exitStatus;
}

// Flushes after its line, so failures already found are out before a later command can crash the
// process.
void ScenarioCheck::report(std::size_t lineNumber, const std::string& expected, const std::string& got) {
    ++result_.failed;
    out_ << fileName_;
    if (lineNumber > 0) out_ << ':' << lineNumber;
    // The file's own bytes may be anything; the report is valid UTF-8.
    out_ << ": expected " << validUtf8(expected) << " got " << validUtf8(got) << '\n' << std::flush;
}

void printScenarioSummary(const ScenarioResult& result, std::ostream& out) {
    out << result.passed << " passed, " << result.failed << " failed\n" << std::flush;
}

int runScenario(const std::string& path, std::ostream& out, const CommandHandlerFactory& makeHandler) {
    ScenarioResult result;
    std::error_code error;
    // Opening a folder for reading can succeed on POSIX systems, so the stream state alone would
    // not tell. With the error_code overload a missing path gives false instead of throwing and
    // falls through to the open test.
    const bool folder = std::filesystem::is_directory(path, error);
    std::ifstream in(path, std::ios::binary);
    if (folder) {
        out << path << ": is a folder, not a scenario file\n";
        result.failed = 1;
    } else if (!in) {
        out << path << ": cannot open the scenario file\n";
        result.failed = 1;
    } else {
        try {
            std::unique_ptr<CommandHandler> handler = makeHandler();
            if (!handler) throw std::runtime_error("no command handler");
            result = ScenarioCheck(*handler, path, out).run(in);
        } catch (const std::exception& error) {
            // Only the game's set-up can throw here: the session catches the rest.
            out << path << ": cannot start the game: " << error.what() << '\n';
            // `result` is assigned when run returns, so a throw leaves it at zero and the summary
            // reads "0 passed, 1 failed".
            result.failed += 1;
        }
    }
    printScenarioSummary(result, out);
    return result.exitStatus();
}

}  // namespace bc
