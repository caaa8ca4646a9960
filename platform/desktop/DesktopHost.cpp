/*
 * Carries out the game's host calls on the spot, except a quit request, which only sets a flag
 * that the run loops poll between steps.
 */
#include "DesktopHost.h"

#include <SDL.h>

#include <cstdio>

#include "Log.h"
#include "Renderer.h"

namespace desktop {

bool DesktopHost::statistics(int kind, const std::string& text) {
    engine::log("analytics %d %s", kind, text.c_str());
    if (analyticsFile_.empty()) return true;
    // Opening and closing the file for each event keeps finished lines if the run is killed later,
    // and append mode keeps those of earlier runs.
    FILE* f = std::fopen(analyticsFile_.c_str(), "a");
    if (!f) {
        engine::logWarning("cannot append to %s", analyticsFile_.c_str());
        return true;
    }
    std::fprintf(f, "%d\t%s\n", kind, text.c_str());
    std::fclose(f);
    return true;
}

bool DesktopHost::alert(const std::string& title, const std::string& text) {
    if (!windowed_) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                                    engine::Renderer::window()) == 0;
}

bool DesktopHost::gameExit(int code) {
    engine::log("quit requested (%d)", code);
    quit_ = true;
    code_ = 0;
    return true;
}

}  // namespace desktop
