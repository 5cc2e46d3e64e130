// `brindlecove-drive.js drive ...` and `brindlecove-drive.js autoplay ...`:
// the headless driver and the bot of `brindlecove`, built to wasm and run
// by node.
#include <cstdio>
#include <cstring>

#include "bot/AutoplayCommand.h"
#include "driver/DriveCommand.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "drive") == 0) return bc::runDriveCommand(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "autoplay") == 0) return bc::runAutoplayCommand(argc, argv);
    std::fprintf(stderr, "usage: brindlecove-drive.js drive ... | autoplay ...\n");
    return 2;
}
