#include "Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

#include "Files.h"
#include "Renderer.h"

namespace desktop {

namespace {
void setIcon(SDL_Window* window) {
    const std::string path = engine::Files::fullPath(kWindowIcon);
    if (path.empty()) return;
    if (SDL_Surface* icon = IMG_Load(path.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}
}  // namespace

bool openDisplay(bool headless, const DesktopSettings& settings) {
    if (headless) return engine::Renderer::openHeadless();
    // The game reads no typed text, only the back keys. On X11 the input method that opens
    // with the display would otherwise read the locale's whole compose table, thousands of
    // lines, which is about 15 ms of every launch. A table the player has chosen is kept.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (!engine::Renderer::openWindow(kWindowTitle, settings.width, settings.height)) return false;
    SDL_Window* window = engine::Renderer::window();
    setIcon(window);
    if (settings.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return true;
}

}  // namespace desktop
