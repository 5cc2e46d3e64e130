#include <cstdio>
#include <cstring>

#include "app/DriveCommand.h"

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "drive") == 0) return bc::runDriveCommand(argc, argv);
    std::puts("brindlecove");
    return 0;
}
