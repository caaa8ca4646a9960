// Runs the real program (MG_PROGRAM) as a child process, with its output captured and a time
// limit, so start-up cases can be checked from the outside: its exit code, what it said and
// what it left on disk.
#pragma once

#include <string>
#include <vector>

namespace startup {

struct ProgramRun {
    int exitCode = -1;     // -1 when it did not exit by itself
    bool timedOut = false;  // killed after the time limit (a hang)
    std::string output;     // what it wrote to stderr and stdout
};

// Runs MG_PROGRAM with `args`; after `limitSeconds` the child is killed and timedOut set.
// A `fileSizeLimit` above 0 makes every write of a file beyond that size fail (EFBIG), as
// on a full disk.
ProgramRun runProgram(const std::vector<std::string>& args, double limitSeconds = 30,
                      long fileSizeLimit = 0);

// Starts MG_PROGRAM with `args` (output discarded) and returns its pid, for tests that
// kill it on purpose.
int startProgram(const std::vector<std::string>& args);

}  // namespace startup
