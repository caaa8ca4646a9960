#include "DesktopHost.h"

#include <cstdio>

#include "Log.h"

namespace desktop {

bool DesktopHost::statistics(int kind, const std::string& text) {
    engine::log("analytics %d %s", kind, text.c_str());
    if (analyticsFile_.empty()) return true;
    FILE* f = std::fopen(analyticsFile_.c_str(), "a");
    if (!f) {
        engine::logWarning("cannot append to %s", analyticsFile_.c_str());
        return true;
    }
    std::fprintf(f, "%d\t%s\n", kind, text.c_str());
    std::fclose(f);
    return true;
}

bool DesktopHost::gameExit(int code) {
    engine::log("quit requested (%d)", code);
    quit_ = true;
    code_ = 0;
    return true;
}

}  // namespace desktop
