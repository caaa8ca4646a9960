#include "Stage.h"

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
    Page::showUntilTap(this, "SelectLevel_Ep1.jpg");
    return true;
}
