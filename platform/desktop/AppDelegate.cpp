#include "AppDelegate.h"

#include "Actions.h"
#include "App.h"
#include "ColorLayer.h"
#include "Scene.h"

using namespace engine;

namespace {

// A small scene of the engine's own, shown until the game's loading scene exists.
Ptr<Scene> demoScene() {
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create({40, 90, 70, 255}), -10);
    for (int i = 0; i < 5; ++i) {
        auto box = ColorLayer::create({static_cast<uint8_t>(200 - i * 30), 180, static_cast<uint8_t>(60 + i * 40), 255}, 80, 80);
        box->setPosition(120.0f + i * 150.0f, 280);
        box->run(Forever(Sequence({MoveBy(0.8f, {0, 60}), MoveBy(0.8f, {0, -60})})));
        scene->addChild(box, i);
    }
    return scene;
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    App& app = App::get();
    app.setViewName("DARAZOVUDEDU");
    app.setFrameInterval(1.0f / 60);
    app.runScene(demoScene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() { App::get().stopLoop(); }

void AppDelegate::applicationWillEnterForeground() { App::get().startLoop(); }
