// `brindlecove-drive.js drive [--store FILE] | drive --check FILE`: the driver of
// `brindlecove drive`, built to wasm and run by node.
#include "driver/DriveCommand.h"

int main(int argc, char** argv) {
    return bc::runDriveCommand(argc, argv);
}
