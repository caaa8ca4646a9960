#include "Shop.h"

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
    Page::showUntilTap(this, "Shop_Bg.jpg");
    return true;
}
