#include "AppDelegate.h"

#include "App.h"
#include "Loading.h"
#include "Sound.h"

using namespace engine;

bool AppDelegate::applicationDidFinishLaunching() {
    App& app = App::get();
    if (app.viewName().empty()) app.setViewName("DARAZOVUDEDU");
    app.setFrameInterval(1.0f / 60);
    // The design area is 960 × 640, stretched to the window in both directions (exact fit);
    // the renderer does the stretching.
    app.runScene(Loading::createScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    App::get().stopLoop();
    Sound::pauseBgm();
}

void AppDelegate::applicationWillEnterForeground() {
    App::get().startLoop();
    Sound::resumeBgm();
}
