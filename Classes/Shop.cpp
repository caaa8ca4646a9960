/*
 * Shows a plain brown shop screen in a scene of its own, where a touch anywhere leads back to the
 * title page.
 */
#include "Shop.h"

#include "App.h"
#include "ColorLayer.h"
#include "Input.h"
#include "Page.h"

using namespace engine;

Ptr<Scene> Shop::scene() {
    Ptr<Scene> scene = Scene::create();
    Ptr<Shop> shop = make<Shop>();
    shop->shopInit();
    scene->addChild(shop);
    return scene;
}

bool Shop::shopInit() {
    addChild(ColorLayer::create({70, 50, 30, 255}), -1);
    // True makes the listener swallow the touch.
    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [](Touch&) {
        App::get().replaceScene(Page::scene());
        return true;
    };
    addListener(touch);
    return true;
}
