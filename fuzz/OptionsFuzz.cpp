// The command-line parser: arguments split at NUL bytes. Any list parses or gives one error
// line; an accepted clock is a real date in the accepted years, an accepted level in range.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "RunOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    const desktop::ParseResult r = desktop::parseRunOptions(args);
    if (!r.error.empty()) return 0;
    const desktop::RunOptions& o = r.options;
    if (o.level) FUZZ_CHECK(*o.level == -1 || (*o.level >= 1 && *o.level <= 42));
    if (o.clockStart) FUZZ_CHECK(*o.clockStart > -86400LL * 366 && *o.clockStart < 4102444800LL + 86400);
    for (const std::string* s : {&o.dataDir, &o.resourcesDir, &o.script, &o.analytics}) (void)s->size();
    // Every argument on its own as a clock text.
    for (const std::string& a : args) (void)desktop::parseLocalTime(a);
    return 0;
}
