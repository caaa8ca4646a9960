/*
 * Prints a failed check to stderr, flushes it and ends the process with abort.
 */
#include "Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void assertFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: MG_ASSERT(%s) failed\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
