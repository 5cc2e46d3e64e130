/*
 * Chooses between interactive play and a scenario check from the words after "drive". Any other
 * form prints the usage and returns 2.
 */
#include "driver/DriveCommand.h"

#include "driver/CrashNote.h"
#include "driver/DriverGame.h"
#include "driver/DriverSession.h"
#include "driver/ScenarioCheck.h"

#include <iostream>

namespace bc {

namespace {

constexpr const char* kUsage = "usage: brindlecove drive [--store FILE] | brindlecove drive --check FILE";

int usage(std::ostream& err) {
    err << kUsage << '\n';
    return 2;
}

}  // namespace

int runDrive(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        DriverGame game;
        return runDriver(in, out, game);
    }
    if (args.size() != 2) return usage(err);
    if (args[0] == "--store") {
        std::unique_ptr<DriverGame> game = DriverGame::withStoreFile(args[1]);
        return runDriver(in, out, *game);
    }
    if (args[0] == "--check") {
        // Installed for checks only, before the scenario starts; the factory below then gives the
        // run a new game whenever it is called.
        installCrashNote();
        return runScenario(args[1], out, [] { return std::make_unique<DriverGame>(); });
    }
    return usage(err);
}

int runDriveCommand(int argc, char** argv) {
    // With argc 2 both ends of the range meet, giving an empty list and so play on a fresh store.
    std::vector<std::string> args(argv + (argc > 2 ? 2 : argc), argv + argc);
    return runDrive(args, std::cin, std::cout, std::cerr);
}

}  // namespace bc
