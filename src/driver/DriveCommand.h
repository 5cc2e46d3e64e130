#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace bc {

// `brindlecove drive [--store FILE]`: plays commands from standard input (see
// DriverSession), on the settings file FILE or on a fresh in-memory store.
// `brindlecove drive --check FILE`: runs the scenario file on a fresh
// in-memory store and prints its tally (see ScenarioCheck).
// `argv[1]` is "drive"; returns the exit status (2 for a bad command line).
int runDriveCommand(int argc, char** argv);

// The same with the words after "drive" and the streams given.
int runDrive(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace bc
