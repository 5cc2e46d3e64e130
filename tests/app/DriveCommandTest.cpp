/*
 * Runs the drive command in process, with string streams in place of standard input, output and
 * errors, and checks its exit status and printed text. The cases cover refused arguments, commands
 * played from input, a store kept in a file and a checked scenario. The fixture gives each test an
 * empty directory of its own.
 */
#include "driver/DriveCommand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bc {
namespace {

struct DriveRun {
    int status = -1;
    std::string out;
    std::string err;
};

DriveRun drive(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    DriveRun run;
    run.status = runDrive(args, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

class DriveCommand : public testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("BC_TEST_TMP");
        dir = std::filesystem::path(tmp ? tmp : testing::TempDir()) / "drive_command" /
              testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by an earlier run would change results: an old settings.db would start the
        // press count above zero.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }

    std::string write(const std::string& name, const std::string& text) {
        std::filesystem::path path = dir / name;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a command reads it.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    std::filesystem::path dir;
};

TEST_F(DriveCommand, RefusesABadCommandLineWithItsUsage) {
    // In turn: two options without their value, an unknown option, a second scenario file and a
    // stray word.
    const std::vector<std::string> bad[] = {{"--store"}, {"--check"}, {"--bogus", "x"}, {"--check", "a", "b"}, {"extra"}};
    for (const auto& args : bad) {
        DriveRun run = drive(args, "scene\n");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");  // nothing was played
        EXPECT_NE(run.err.find("usage: brindlecove drive"), std::string::npos);
    }
}

TEST_F(DriveCommand, PlaysStandardInputUntilExit) {
    DriveRun run = drive({}, "scene\n# a comment\nload Sandbox\npress #PressButton\ntext #Label\nexit 3\nscene\n");
    // Five answers: the comment line prints nothing, exit still answers null, and the scene
    // command after it is not run.
    EXPECT_EQ(run.out, "= null\n= \"Sandbox\"\n= null\n= \"Pressed 1\"\n= null\n");
    EXPECT_EQ(run.status, 3);
}

TEST_F(DriveCommand, KeepsTheStoreInTheFileGivenBetweenRuns) {
    std::string store = (dir / "settings.db").string();
    DriveRun first = drive({"--store", store}, "store set Quest 4\nload Sandbox\npress #PressButton\n");
    ASSERT_EQ(first.out, "= null\n= \"Sandbox\"\n= null\n");
    // No scene is loaded in this run, so both values can only come from the file: 4 from store set
    // and 1 from the button press.
    DriveRun second = drive({"--store", store}, "store get Quest\nstore get SandboxPresses\n");
    EXPECT_EQ(second.out, "= 4\n= 1\n");
    DriveRun fresh = drive({}, "store get Quest\n");
    EXPECT_EQ(fresh.out, "= null\n");
}

TEST_F(DriveCommand, ChecksAScenarioOnAFreshStore) {
    std::string file = write("press.scn",
                             "store get SandboxPresses\n"
                             "= null\n"
                             "load Sandbox\n"
                             "press #PressButton\n"
                             "text #Label\n"
                             "= \"Pressed 2\"\n");
    DriveRun run = drive({"--check", file});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find(file + ":6: expected = \"Pressed 2\" got = \"Pressed 1\""), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("3 passed, 1 failed"), std::string::npos) << run.out;
    DriveRun missing = drive({"--check", (dir / "none.scn").string()});
    EXPECT_EQ(missing.status, 1);
}

}  // namespace
}  // namespace bc
