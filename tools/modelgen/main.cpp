// modelgen OUTDIR: builds every model of the game from its parametric parts
// and writes them as OUTDIR/<name>.glb.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Catalogue.h"
#include "GlbWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: modelgen OUTDIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    int failed = 0;
    for (const bc::modelgen::Draft& draft : bc::modelgen::buildAllModels()) {
        std::string error;
        if (!bc::modelgen::writeGlb(draft, (dir / (draft.name + ".glb")).string(), error)) {
            std::fprintf(stderr, "modelgen: %s\n", error.c_str());
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
