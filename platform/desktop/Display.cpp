#include "Display.h"

#include "Renderer.h"

namespace desktop {

bool openDisplay(bool headless) {
    return headless ? engine::Renderer::openHeadless() : engine::Renderer::openWindow(kWindowTitle, 960, 640);
}

}  // namespace desktop
