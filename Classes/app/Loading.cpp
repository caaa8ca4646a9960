#include "Loading.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "Actions.h"
#include "App.h"
#include "Frame.h"
#include "GameData.h"
#include "Launch.h"
#include "Milestone.h"
#include "Page.h"
#include "Renderer.h"
#include "Routes.h"
#include "Sound.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

namespace {
const char* const kSheets[Loading::kSteps] = {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"};
}

Ptr<Scene> Loading::createScene() {
    Ptr<Scene> scene = Scene::create();
    Ptr<Loading> layer = make<Loading>();
    layer->initLoading();
    scene->addChild(layer);
    return scene;
}

bool Loading::initLoading() {
    // A run with --seed repeats every draw of the game; otherwise the time seeds it.
    const LaunchOptions& launch = launchOptions();
    srand48(launch.seed ? *launch.seed : static_cast<long>(std::time(nullptr)));
    Milestone::mark("loading start");
    GameData::create();
    Sound::soundInit();
    Milestone::mark("sounds ready");
    Sound::playBGM(0);
    steps_ = kSteps;
    nextStep_ = 0;
    ready_ = 0;
    pagePictures_ = 0;

    Rect visible = App::get().visibleRect();
    Ptr<Sprite> intro = Sprite::createWithFile("Comic_Intro1.png");
    intro->setPosition(visible.midX(), visible.midY());
    intro->setScale(10.0f / 7.0f);
    addChild(intro, 1);

    Ptr<Sprite> frame = Sprite::createWithFile("EnergyBars3.png");
    frame->setAnchor({0, 0.5f});
    frame->setPosition(visible.size.width / 2 - frame->width() / 2, visible.size.height / 4);
    addChild(frame, 1);

    Ptr<Sprite> fill = Sprite::createWithFile("barGreen.png");
    fill->setAnchor({0, 0.5f});
    fill->setPosition(frame->x() + 6, frame->y());
    fill->setScaleX(0);
    addChild(fill, 5, kBarTag);

    run(Call([this](Node* sender) { loadingCallBack(sender); }));
    if (launch.preparePictures) scheduleUpdate([this](float) { uploadDecodedSheet(); });
    return true;
}

void Loading::loadingCallBack(Node*) {
    int s = nextStep_++;
    // A sheet still decoding when the next step begins is waited for: one decode at a time.
    while (ready_ < s) sheetReady(ready_++);
    if (s < steps_) {
        FrameCache::loadSheet(kSheets[s]);
        // The bar is there for this, so the first battle frame does not decode a 4096 × 1600
        // sheet: the sheet decodes on a worker while the bar animates, a band of rows at a
        // time, and each frame uploads the bands done so far (see uploadDecodedSheet). The
        // whole decoded sheet is never held beside the renderer's copy.
        Texture* picture = launchOptions().preparePictures ? FrameCache::sheetPicture(kSheets[s]) : nullptr;
        if (picture) picture->streamInBackground();
        else sheetReady(ready_++);
        if (Node* fill = child(kBarTag)) {
            fill->run(Sequence({ScaleTo(0.5f, (s + 1) * 19.3f / 4, 1), Call([this](Node* n) { loadingCallBack(n); })}));
        }
        return;
    }
    while (preparePagePicture()) {
    }
    gotoNewLayer();
}

void Loading::uploadDecodedSheet() {
    // Once the sheets are in, the title page's own pictures follow, one a frame, so the frame
    // that shows the page neither decodes nor uploads them.
    if (ready_ >= steps_) {
        preparePagePicture();
        return;
    }
    if (ready_ >= nextStep_) return;
    if (Renderer::prepareSome(FrameCache::sheetPicture(kSheets[ready_]))) sheetReady(ready_++);
}

void Loading::sheetReady(int s) {
    const LaunchOptions& launch = launchOptions();
    if (launch.preparePictures) Renderer::prepare(FrameCache::sheetPicture(kSheets[s]));
    Milestone::mark(std::string("sheet loaded ") + kSheets[s]);
}

bool Loading::preparePagePicture() {
    // Only where pictures are prepared, and only when the title page comes next.
    const LaunchOptions& launch = launchOptions();
    const std::vector<std::string> names = Page::filePictures();
    if (!launch.preparePictures || launch.hasLevel || pagePictures_ >= static_cast<int>(names.size())) return false;
    Renderer::prepare(TextureStore::get(names[pagePictures_++]).get());
    return true;
}

void Loading::gotoNewLayer() {
    // The runner's --level goes straight to a battle with the save as it is.
    const LaunchOptions& launch = launchOptions();
    if (launch.hasLevel) {
        App::get().replaceScene(Routes::battle(launch.level));
        Milestone::mark("battle shown");
        return;
    }
    App::get().replaceScene(Page::scene());
    Milestone::mark("title page shown");
}
