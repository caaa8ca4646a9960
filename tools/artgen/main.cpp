// artgen OUTDIR [--preview DIR]
// Draws every picture of the game and writes the sheets, frame lists and plain files below
// OUTDIR; with --preview also one contact sheet per family into DIR.
#include "Art.h"
#include "Generator.h"
#include "Registry.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    std::string outDir, previewDir;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--preview" && i + 1 < argc)
            previewDir = argv[++i];
        else if (outDir.empty() && !arg.empty() && arg[0] != '-')
            outDir = arg;
        else {
            std::fprintf(stderr, "artgen: unexpected argument \"%s\"\n", arg.c_str());
            outDir.clear();
            break;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: artgen OUTDIR [--preview DIR]\n");
        return 2;
    }
    try {
        art::registerCreatures();
        art::registerBattle();
        art::registerScreens();
        art::registerProgramIcon();
        const art::Registry& registry = art::Registry::instance();
        art::Generator(outDir, previewDir).run(registry.pictures(), registry.texts());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
    return 0;
}
