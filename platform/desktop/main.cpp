// The desktop program: parses the command line and hands it to the runner.
#include <cstdio>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "RunOptions.h"
#include "Runner.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // One heap for every thread: the loading workers that decode the pictures and sounds would
    // each leave a heap of their own behind, whose holes nothing allocates into again (about
    // 5 MB for the rest of the run).
    mallopt(M_ARENA_MAX, 1);
    // Big blocks (decoded pictures and sounds, the renderer's copies of the sheets) each get
    // pages of their own, given back when freed. By default the threshold rises to the size
    // of the largest block freed so far: after the first decoded sheet is released, the
    // others land in the heap, whose freed holes stay resident for the rest of the run.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    desktop::ParseResult parsed = desktop::parseRunOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "marshguard: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(desktop::usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::fputs(desktop::versionText().c_str(), stdout);
        return 0;
    }
    return desktop::runProgram(parsed.options, argv[0]);
}
