// The runner's script parser: any text parses or names the line that does not, and every
// accepted number is one the runner can count with (frames and seconds within a day,
// coordinates within the limit, clock jumps within 100 years).
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const desktop::ScriptResult r = desktop::parseScript(std::string(reinterpret_cast<const char*>(data), size));
    if (!r.error.empty()) {
        FUZZ_CHECK(r.error.rfind("line ", 0) == 0);
        FUZZ_CHECK(r.commands.empty());
        return 0;
    }
    for (const desktop::Command& c : r.commands) {
        FUZZ_CHECK(c.line >= 1);
        FUZZ_CHECK(std::isfinite(c.number) && c.number >= 0);
        switch (c.kind) {
            case desktop::Command::Wait: FUZZ_CHECK(c.number <= 86400); break;
            case desktop::Command::Frames: FUZZ_CHECK(c.number <= 86400 * 60 && c.number == std::floor(c.number)); break;
            case desktop::Command::Clock: FUZZ_CHECK(c.number <= 100.0 * 366 * 86400); break;
            default: break;
        }
        FUZZ_CHECK(std::fabs(c.x) <= 100000 && std::fabs(c.y) <= 100000);
    }
    return 0;
}
