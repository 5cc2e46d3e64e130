#pragma once
#include "driver/CommandHandler.h"
#include "driver/DriverSession.h"
#include "driver/Expectation.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace bc {

// The tally of one scenario run.
struct ScenarioResult {
    int passed = 0;
    int failed = 0;

    int exitStatus() const { return failed > 0 ? 1 : 0; }
};

// `brindlecove drive --check FILE`: runs a driver script in which a command
// may be followed by its expected response on the next line (blank lines and
// comments may sit between them):
//   = VALUE   a success whose value matches VALUE as JSON (jsonMatches)
//   ~ TEXT    a success whose value contains TEXT (Expectation::Contains)
//   ! TEXT    a failure whose message contains TEXT; "!" alone takes any
// A command without an expectation line must not fail.
//
// Counting: every command is one check, passed or failed, whether its
// expectation is written or implied. Problems of the file itself count as one
// failed check each: an expectation line with no command before it (e.g. a
// second expectation for the same command) and a "= VALUE" that is not JSON
// (its command still runs, as later lines may depend on it).
//
// Each failure is printed at once as "FILE:LINE: expected WHAT got RESPONSE",
// LINE being the expectation's line (the command's own line for an implied
// "no error"); RESPONSE is the line the driver would have printed. `exit N`
// ends the scenario: a status other than 0 is a failure, and so are commands
// after it, which are not run. A file with no command at all fails. A crash
// of the game prints "FILE:LINE: COMMAND: the game crashed (SIGNAL)".
class ScenarioCheck {
public:
    ScenarioCheck(CommandHandler& handler, std::string fileName, std::ostream& out);

    // Runs the script, printing failures but not the summary.
    ScenarioResult run(std::istream& in);

private:
    std::optional<InputLine> nextLine(LineReader& reader);
    // Runs one command and judges its response; the status when it was `exit`.
    std::optional<int> check(const InputLine& command, const std::optional<InputLine>& expectationLine);
    void judgeExit(const InputLine& exitLine, int status, LineReader& reader);
    void report(std::size_t lineNumber, const std::string& expected, const std::string& got);

    DriverSession session_;
    std::string fileName_;
    std::ostream& out_;
    std::optional<InputLine> pending_;
    ScenarioResult result_;
};

// Prints "N passed, M failed" on a line of its own.
void printScenarioSummary(const ScenarioResult& result, std::ostream& out);

// Runs the scenario file at `path` on a handler made by `makeHandler` (a fresh
// game), prints the failures and the summary, and returns the exit status:
// 0 when every check passed, 1 otherwise (an unreadable file is one failure).
int runScenario(const std::string& path, std::ostream& out, const CommandHandlerFactory& makeHandler);

}  // namespace bc
