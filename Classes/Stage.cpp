/*
 * Shows a plain green stage screen in a scene of its own, where a touch anywhere leads back to the
 * title page.
 */
#include "Stage.h"

#include "App.h"
#include "ColorLayer.h"
#include "Input.h"
#include "Page.h"

using namespace engine;

Ptr<Scene> Stage::scene() {
    Ptr<Scene> scene = Scene::create();
    Ptr<Stage> stage = make<Stage>();
    stage->initStage();
    scene->addChild(stage);
    return scene;
}

bool Stage::initStage() {
    // Depth -1 keeps the colour behind later children.
    addChild(ColorLayer::create({30, 70, 50, 255}), -1);
    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [](Touch&) {
        App::get().replaceScene(Page::scene());
        return true;
    };
    addListener(touch);
    return true;
}
