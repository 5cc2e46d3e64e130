/*
 * Checks the runner that plays a scenario, a text of commands each of which may be followed by an
 * expected result, and reports every mismatch with its line. An `=` line compares a JSON value,
 * `~` looks for a piece of text and `!` expects an error. The `check` helpers run a text from
 * memory against a fake handler and keep the report and the counts. The RunScenario fixture goes
 * through files on disk and runScenario, which gets its handler from a factory.
 */
#include "driver/ScenarioCheck.h"

#include "FakeCommandHandler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bc {
namespace {

using test::FakeCommandHandler;

struct Checked {
    std::string report;
    ScenarioResult result;
};

Checked check(const std::string& scenario, FakeCommandHandler& handler) {
    std::istringstream in(scenario);
    std::ostringstream out;
    Checked checked;
    // The file name only serves as the prefix of the report lines; the scenario itself is read
    // from the stream.
    checked.result = ScenarioCheck(handler, "s.scn", out).run(in);
    checked.report = out.str();
    return checked;
}

// The handler is gone when this returns, so a test that wants to count the calls passes its own to
// the other overload.
Checked check(const std::string& scenario) {
    FakeCommandHandler handler;
    return check(scenario, handler);
}

TEST(ScenarioCheck, JudgesEachCommandByItsExpectation) {
    Checked checked = check(
        "value 1\n"                                              // 1
        "= 1.0\n"                                                // 2
        "value 0.50004\n"                                        // 3
        "= 0.5\n"                                                // 4
        "value \"Go and Meet the dealer for new house....\"\n"   // 5
        "~ dealer\n"                                             // 6
        "value [\"info: Loaded\", \"warning: no route\"]\n"      // 7
        "~ no route\n"                                           // 8
        "jump\n"                                                 // 9
        "! unknown\n"                                            // 10
        "fail anything\n"                                        // 11
        "!\n"                                                    // 12
        "value [1, [2, 3]]\n"                                    // 13
        "= [1, [2, 3.00001]]\n"                                  // 14
        "value 2\n"                                              // 15
        "= 3\n"                                                  // 16
        "jump\n"                                                 // 17
        "value 1\n"                                              // 18
        "! unknown\n"                                            // 19
        "fail timeout\n"                                         // 20
        "~ x\n"                                                  // 21
        "fail timeout\n"                                         // 22
        "! not pressable\n");                                    // 23
    EXPECT_EQ(checked.report,
              "s.scn:16: expected = 3 got = 2\n"
              "s.scn:17: expected no error got ! unknown command: jump\n"
              "s.scn:19: expected ! unknown got = 1\n"
              "s.scn:21: expected ~ x got ! timeout\n"
              "s.scn:23: expected ! not pressable got ! timeout\n");
    EXPECT_EQ(checked.result.passed, 7);
    EXPECT_EQ(checked.result.failed, 5);
    EXPECT_EQ(checked.result.exitStatus(), 1);
}

TEST(ScenarioCheck, ExpectationsMayFollowBlankLinesAndCommentsAndLineNumbersCountThem) {
    Checked checked = check(
        "# setup\n"      // 1
        "\n"             // 2
        "value 1\n"      // 3
        "# the answer\n" // 4
        "\n"             // 5
        "= 2\n"          // 6
        "value 1\n"      // 7
        "fail late\n");  // 8: implicit, reported on its own line
    EXPECT_EQ(checked.report,
              "s.scn:6: expected = 2 got = 1\n"
              "s.scn:8: expected no error got ! late\n");
    EXPECT_EQ(checked.result.passed, 1);
    EXPECT_EQ(checked.result.failed, 2);
}

TEST(ScenarioCheck, ProblemsOfTheFileItselfAreFailures) {
    FakeCommandHandler handler;
    Checked checked = check(
        "= 1\n"           // 1: nothing before it
        "value 1\n"       // 2
        "= 1\n"           // 3
        "= 1\n"           // 4: a second expectation
        "value 5\n"       // 5
        "= {oops\n",      // 6: not JSON; the command still runs
        handler);
    EXPECT_EQ(checked.report,
              "s.scn:1: expected a command before '= 1' got none\n"
              "s.scn:4: expected a command before '= 1' got none\n"
              "s.scn:6: expected a JSON value after '=' got = {oops\n");
    EXPECT_EQ(checked.result.passed, 1);
    EXPECT_EQ(checked.result.failed, 3);
    EXPECT_EQ(handler.calls.size(), 2u);
}

TEST(ScenarioCheck, BadLinesFailUnlessAnErrorIsExpected) {
    // 71680 bytes, above the limit of 65536 that the report names.
    std::string longLine(70 * 1024, 'x');
    Checked checked = check(longLine + "\n" + longLine + "\n! too long\n" + std::string("va\0lue 1\n", 9) +
                            "value \"\xc3\"\n!\n" + "value \"caf\xc3\xa9\"\n= \"caf\xc3\xa9\"\n");
    EXPECT_EQ(checked.report,
              "s.scn:1: expected no error got ! line too long: more than 65536 bytes\n"
              "s.scn:4: expected no error got ! bad command: the line contains a NUL byte\n");
    EXPECT_EQ(checked.result.passed, 3);
    EXPECT_EQ(checked.result.failed, 2);
}

TEST(ScenarioCheck, ReadsCrlfFilesAndAnUnterminatedLastExpectation) {
    Checked checked = check("value \"MainScene\"\r\n= \"MainScene\"\r\nvalue 0\r\n= 0");
    EXPECT_EQ(checked.report, "");
    EXPECT_EQ(checked.result.passed, 2);
    EXPECT_EQ(checked.result.failed, 0);
    EXPECT_EQ(checked.result.exitStatus(), 0);
}

// `exit` ends the scenario; a failing status and commands left after it are
// failures with a line of their own, never a silent pass.
TEST(ScenarioCheck, ExitEndsTheScenarioAndFailsWhenItHidesChecksOrFails) {
    struct Case {
        const char* scenario;
        const char* report;
        int passed, failed;
        std::size_t calls;
    };
    // `exit` is counted as a passed command but does not reach the handler, so `value 1` and `exit
    // 0` make two passes and one call. A nonzero status adds one failure, and commands left over
    // add one more however many they are. In the fourth case `= 9` is not counted among the 2
    // commands left, being an expectation.
    const Case cases[] = {
        {"value 1\nexit 0\n# done\n", "", 2, 0, 1},
        {"value 1\nexit\n", "", 2, 0, 1},
        {"value 1\nexit 7\n", "s.scn:2: expected exit 0 or the end of the file got exit 7\n", 2, 1, 1},
        {"value 1\nexit 0\nfail never run\n= 9\nvalue 2\n",
         "s.scn:2: expected the end of the file after exit got 2 commands after it, not run\n", 2, 1, 1},
        {"exit 3\nvalue 1\n",
         "s.scn:1: expected exit 0 or the end of the file got exit 3\n"
         "s.scn:1: expected the end of the file after exit got 1 command after it, not run\n",
         1, 2, 0},
    };
    for (const Case& c : cases) {
        // A new handler for each case, so that its list of calls starts empty.
        FakeCommandHandler handler;
        Checked checked = check(c.scenario, handler);
        EXPECT_EQ(checked.report, c.report) << c.scenario;
        EXPECT_EQ(checked.result.passed, c.passed) << c.scenario;
        EXPECT_EQ(checked.result.failed, c.failed) << c.scenario;
        EXPECT_EQ(checked.result.exitStatus(), c.failed > 0 ? 1 : 0) << c.scenario;
        EXPECT_EQ(handler.calls.size(), c.calls) << c.scenario;
    }
}

TEST(ScenarioCheck, AFileWithoutCommandsFails) {
    // The last text holds an expectation but no command, so its report also has a line about that;
    // this is why the message is searched for rather than compared as a whole.
    for (const char* scenario : {"", "\n\n", "# only a comment\n#another\n", "= 1\n"}) {
        Checked checked = check(scenario);
        EXPECT_EQ(checked.result.exitStatus(), 1) << scenario;
        EXPECT_NE(checked.report.find("s.scn: expected at least one command got an empty file or only comments"),
                  std::string::npos)
            << checked.report;
    }
}

TEST(ScenarioCheck, ShortensAHugeResponseInTheReport) {
    Checked checked = check("value \"" + std::string(5000, 'a') + "\"\n= \"b\"\n");
    // The response alone is over 5000 characters, so the report can only stay below 600 if the
    // value is cut; the dots must then end the line.
    EXPECT_LT(checked.report.size(), 600u);
    EXPECT_NE(checked.report.find("got = \"aaaa"), std::string::npos) << checked.report;
    EXPECT_NE(checked.report.find("...\n"), std::string::npos) << checked.report;
}

TEST(ScenarioCheck, SummaryStandsAloneOnItsLine) {
    std::ostringstream out;
    printScenarioSummary({12, 3}, out);
    EXPECT_EQ(out.str(), "12 passed, 3 failed\n");
}

class RunScenario : public testing::Test {
protected:
    // BC_TEST_TMP, when set, takes precedence over gtest's own temporary folder. Creating a folder
    // that already exists is no error, so each test may call this.
    std::filesystem::path directory() {
        const char* tmp = std::getenv("BC_TEST_TMP");
        std::filesystem::path dir = std::filesystem::path(tmp ? tmp : testing::TempDir()) / "scenario_check";
        std::filesystem::create_directories(dir);
        return dir;
    }

    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::path path = directory() / name;
        // Binary mode keeps the line ends exactly as given on every platform. The temporary stream
        // closes at the end of this statement, so the file is complete before its path is
        // returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    int run(const std::string& path) {
        // The factory counts its calls, which lets a test see whether runScenario got as far as
        // making a handler.
        return runScenario(path, out, [this] {
            ++handlersMade;
            return std::make_unique<FakeCommandHandler>();
        });
    }

    std::ostringstream out;
    int handlersMade = 0;
};

TEST_F(RunScenario, PassesWhenEveryCheckHolds) {
    std::string path = write("pass.scn", "value 1\n= 1\n# done\n");
    EXPECT_EQ(run(path), 0);
    EXPECT_EQ(out.str(), "1 passed, 0 failed\n");
    EXPECT_EQ(handlersMade, 1);
}

TEST_F(RunScenario, ReportsFailuresWithThePathAndFailsTheRun) {
    std::string path = write("fail.scn", "value 1\n= 2\nvalue 3\n");
    EXPECT_EQ(run(path), 1);
    // `value 3` has no expectation and gives no error, which accounts for the one pass.
    EXPECT_EQ(out.str(), path + ":2: expected = 2 got = 1\n1 passed, 1 failed\n");
}

TEST_F(RunScenario, AFolderIsNamedAsSuchAndNoGameIsStarted) {
    // The folder carries the ending of a scenario file, so the name alone does not give it away.
    std::filesystem::path folder = directory() / "folder.scn";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(run(folder.string()), 1);
    EXPECT_EQ(out.str(), folder.string() + ": is a folder, not a scenario file\n0 passed, 1 failed\n");
    EXPECT_EQ(handlersMade, 0);
}

TEST_F(RunScenario, AMissingFileIsAFailure) {
    std::string path = (directory() / "missing.scn").string();
    EXPECT_EQ(run(path), 1);
    // A file that cannot be opened counts as one failure, so the summary does not read as a run
    // with nothing wrong.
    EXPECT_EQ(out.str(), path + ": cannot open the scenario file\n0 passed, 1 failed\n");
    EXPECT_EQ(handlersMade, 0);
}

}  // namespace
}  // namespace bc
