/*
 * Builds the title page, runs its idle animations and sends the player on to a battle or the stage
 * map. Everything is set up once in pageInit(), which also checks the saved gift time and may open
 * the gift popup. The back key reaches its popup through a short timer, with leavePopupState
 * keeping a second one from opening. The same file offers other layers a simple picture that
 * returns here on a tap or the back key.
 */
#include "Page.h"

#include "Actions.h"
#include "App.h"
#include "GameData.h"
#include "ImageItem.h"
#include "Input.h"
#include "Log.h"
#include "Menu.h"
#include "Particles.h"
#include "Routes.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "ShopPopups.h"
#include "Sound.h"
#include "Sprite.h"
#include "Stage.h"
#include "WavesGrid.h"

using namespace engine;

namespace {

// A plain pointer that owns nothing: pageInit() sets it and the destructor clears it.
Page* shown = nullptr;

// Adds a frame picture at a place, scale and z-order.
Sprite* place(Node* parent, const char* frame, Vec2 p, float scale, int z) {
    Ptr<Sprite> s = Sprite::createWithFrameName(frame);
    s->setPosition(p);
    s->setScale(scale);
    parent->addChild(s, z);
    return s.get();
}

}  // namespace

Ptr<Scene> Page::scene() {
    Ptr<Scene> scene = Scene::create();
    Ptr<Page> page = make<Page>();
    page->pageInit();
    scene->addChild(page);
    return scene;
}

Page* Page::current() { return shown; }

Page::~Page() {
    // A new page may register before the old one is destroyed, so a page clears the pointer only
    // if it is still its own.
    if (shown == this) shown = nullptr;
}

bool Page::pageInit() {
    shown = this;
    leavePopupState = 0;

    Ptr<Sprite> background = Sprite::createWithFile(kBackground);
    background->setPosition(480, 320);
    background->setScale(10.0f / 7.0f);
    addChild(background, -100);

    // The foreground waves gently: 4 waves of amplitude 5 over 40 s on a 50 × 50 grid.
    Ptr<WavesGrid> grid = WavesGrid::create(40, 50, 50, 4, 5, true, true);
    Ptr<Sprite> foreground = Sprite::createWithFile(kForeground);
    foreground->setPosition(482, 130);
    foreground->setScale(0.94f);
    // The picture has to be a child of the grid for the waves to bend it.
    grid->addChild(foreground, 0);
    addChild(grid, 100);

    place(this, "pageButtom.png", {480, 13}, 1.5f, 101);

    Ptr<ImageItem> start = ImageItem::fromFrames("2.png", [this](Node* sender) { startCallBack(sender); });
    start->setAnchor({0.5f, 1});
    start->setPosition(580, 185);
    start->setRotation(90);
    start->setScale(1.3f);
    ActionPtr swayA = Rotate3DBy(1.2f, 2, 15, 0);
    ActionPtr swayB = Rotate3DBy(2.4f, -1, -30, 0);
    // Each turn is undone in reverse order, so the button is back at its starting angle after 7.2
    // s and the loop does not drift.
    start->run(Forever(Sequence({swayA, swayB, swayB->reverse(), swayA->reverse()})));
    Ptr<Menu> menu = Menu::create({start});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    place(this, "pageLabel.png", {830, 480}, 1.2f, 10);
    Sprite* eye = place(this, "3.png", {460, 337}, 1, 2);
    eye->run(Forever(Sequence({Wait(1), Call([this](Node* n) { eyeCallBack(n); })})));
    place(this, "5.png", {818, 239}, 1.4f, 1);
    Sprite* flag = place(this, "6.png", {668, 441}, 1.44f, 1);
    flag->run(Forever(Sequence({RotateBy(0.8f, -4), RotateBy(0.8f, 4)})));
    Sprite* bob = place(this, "1.png", {317, 299}, 1.48f, 1);
    bob->run(Forever(Sequence({MoveBy(0.8f, {0, -8}), MoveBy(0.8f, {0, 8})})));

    // Without the particle file the page simply has no snow.
    if (Ptr<Particles> snow = Particles::create("snow.plist")) {
        snow->setPosition(480, 650);
        snow->setScale(1.5f);
        snow->setGravity({0, -0.1f});
        snow->setAdditive(true);
        addChild(snow, 50);
    }

    Ptr<KeyListener> keys = KeyListener::create();
    keys->onPressed = [this](int code) { keyCallBack(code); };
    addListener(keys);

    // The return gift after four hours (by the hour digits) or a new day; the elapsed time
    // carries across the turn of the year.
    int d = GameData::packedElapsed(GameData::getTimeNow(), m_saveData.returnGiftTime);
    // The elapsed time is packed as decimal digits, with hours above minutes and seconds. 35959
    // has hour digits 3 and gives nothing, 40000 has 4 and gives the gift. 1000000 is one day with
    // hour digits 0, which is why the second test is needed.
    if (d / 10000 % 100 > 3 || d > 999999) {
        sceneMessage = kReturnGiftMessage;
        if (Ptr<ShopPopups> popup = ShopPopups::create(1)) addChild(popup, 1000);
    } else if (m_saveData.loginDay == 0) {
        // Reached only when no gift is due; saved at once so that it happens a single time.
        m_saveData.loginDay = 1;
        GameData::save();
    }
    return true;
}

void Page::eyeCallBack(Node* eye) {
    static const Vec2 points[6] = {{469, 355}, {460, 342}, {442, 335}, {471, 327}, {453, 357}, {460, 321}};
    // The same point may come up twice running, and then the eye rests for another second.
    eye->setPosition(points[lrand48() % 6]);
}

void Page::startCallBack(Node*) {
    Sound::playEffect(2);
    if (m_saveData.levelReached == 0) {
        // Saved before the battle starts, so the next press of the button goes to the stage map
        // even if level 1 is never finished.
        m_saveData.levelReached = 1;
        GameData::save();
        GameData::umengs(101, 0);
        App::get().replaceScene(Routes::battle(1));
        return;
    }
    App::get().replaceScene(Stage::scene());
}

void Page::keyCallBack(int keyCode) {
    // The schedule check covers the 0.01 s before exitThisGame() sets leavePopupState; without it
    // a quick second press could ask for the popup again.
    if (keyCode == kKeyBack && leavePopupState == 0 && !isScheduled("exitThisGame"))
        scheduleOnce("exitThisGame", [this](float dt) { exitThisGame(dt); }, 0.01f);
    log("keydown end!!!");
}

void Page::exitThisGame(float) {
    leavePopupState = kLeavePopupOpen;
    sceneMessage = kLeaveGiftMessage;
    if (Ptr<ShopPopups> popup = ShopPopups::create(1)) addChild(popup, 10000);
}

void Page::showUntilTap(Layer* layer, const char* background) {
    Ptr<Sprite> picture = Sprite::createWithFile(background);
    picture->setPosition(480, 320);
    layer->addChild(picture, -100);
    // Captures nothing, so the listeners that copy it hold no reference to the layer.
    auto back = [] { App::get().replaceScene(Page::scene()); };
    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [back](Touch&) {
        back();
        return true;
    };
    layer->addListener(touch);
    Ptr<KeyListener> keys = KeyListener::create();
    keys->onPressed = [back](int code) {
        if (code == kKeyBack) back();
    };
    layer->addListener(keys);
}
