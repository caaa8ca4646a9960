/*
 * Builds the shop screen, keeps its header counters in step with the save record and handles the
 * ways out of it. scene() constructs a Shop and runs shopInit, which adds the nodes, starts the
 * timers and, after a first win, the guide. From then on update polls the global sceneMessage,
 * through which other code reports to the shop. The counters hold no amounts of their own: coinF
 * reads m_saveData again, so whoever changes the record must call it afterwards.
 */
#include "Shop.h"

#include <string>

#include "Actions.h"
#include "App.h"
#include "CharMapLabel.h"
#include "Dictionary.h"
#include "Frame.h"
#include "ImageItem.h"
#include "Label.h"
#include "Log.h"
#include "Menu.h"
#include "Page.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "ShopTableView.h"
#include "Sound.h"
#include "Sprite.h"
#include "Stage.h"

using namespace engine;
using namespace shoptags;

namespace {

// The shop's cells sit in the header's left half; the partial cell shows whole percents.
const BatteryCells::Layout kShopCells{{128, 562}, 20, kPartialCell, 21, {0, 0}, kBatteryLabel, 10, {330, 562}, true};

struct TabLook {
    const char* listName;
    int rows;
    float iconX;
};
// The index is the tab number used throughout the class. The guide opens the Props list with
// selectTab(1), so the order matters.
const TabLook kTabLooks[kTabs] = {{"Weapons", 6, 202}, {"Props", 9, 387}, {"Defense", 6, 575}, {"Gifts", 4, 757}};

// The back key stays blocked while this is set (the guide is running).
constexpr int kBlocked = 100;
constexpr float kCounterY = 565;

// The most recently constructed Shop, not owned; the destructor clears it.
Shop* shown = nullptr;

}  // namespace

Ptr<Scene> Shop::scene() {
    Ptr<Scene> scene = Scene::create();
    Ptr<Shop> shop = make<Shop>();
    if (!shop->shopInit()) return scene;
    scene->addChild(shop);
    return scene;
}

// The pointer alone is not enough: a Shop exists from its construction, before its scene runs, and
// may outlive its time on screen. Comparing the scenes rules out both cases.
Shop* Shop::current() {
    Scene* running = App::get().runningScene();
    return shown && running && shown->runningScene() == running ? shown : nullptr;
}

Shop::Shop() : battery_(this, kShopCells) { shown = this; }

// A newer Shop may have registered itself before this one is destroyed, and its pointer must
// survive.
Shop::~Shop() {
    if (shown == this) shown = nullptr;
}

bool Shop::shopInit() {
    Ptr<TouchListener> touch = TouchListener::create(true);
    touch->onBegan = [this](Touch& t) { return onTouchBegan(t); };
    touch->onMoved = [this](Touch& t) { onTouchMoved(t); };
    touch->onEnded = [this](Touch& t) { onTouchEnded(t); };
    // A cancelled touch takes the same path as a lifted one, so the touch handling always gets its
    // end.
    touch->onCancelled = [this](Touch& t) { onTouchEnded(t); };
    addListener(touch);

    Ptr<Sprite> background = Sprite::createWithFile("Shop_Bg.jpg");
    background->setPosition(480, 320);
    addChild(background, -100);

    buildTabs();
    buildLists();
    reFreshBattary();
    buildCounters();
    buildArrows();
    buildNextButton();

    // update polls for messages every 0.02 s; the two slower timers drive the attention effects.
    schedule("update", [this](float dt) { update(dt); }, 0.02f);
    schedule("buttomSchedule", [this](float dt) { buttomSchedule(dt); }, 2.5f);
    schedule("boardTrembleSchedule", [this](float dt) { boardTrembleSchedule(dt); }, 1.8f);
    Ptr<KeyListener> keys = KeyListener::create();
    keys->onPressed = [this](int code) { keyCallBack(code); };
    addListener(keys);

    // Clearing the marker keeps the guide from starting again on a later visit. The guide begins
    // 0.05 s later because the shop is not yet in its scene here: scene() adds it only after
    // shopInit returns. At the top level there is no upgrade to show, so the guide is not
    // scheduled.
    if (sceneMessageDetail == kFirstWinDetail) {
        if (m_saveData.weaponStates[0].level < SaveRecord::kMaxLevel)
            scheduleOnce("firstToShop", [this](float) { firstToShop(); }, 0.05f);
        backBlocked = kBlocked;
        sceneMessageDetail = 0;
    }
    return true;
}

void Shop::reFreshBattary() { battery_.refresh(); }

void Shop::buildTabs() {
    for (int tab = 0; tab < kTabs; ++tab) {
        Ptr<Sprite> icon = Sprite::createWithFrameName("Shop_TabIcons" + std::to_string(tab) + ".png");
        icon->setPosition(kTabLooks[tab].iconX, 483);
        addChild(icon, 10);
        // The tag carries the tab number, so a frame can be found again from its tab.
        addChild(Sprite::createWithFrameName("Shop_Images7.png"), 20, kFirstTabFrame + tab);
        Ptr<Label> caption = Label::create(dicText("ShopLabels", tab), 21);
        caption->setPosition(187.0f * tab + 200, 432);
        addChild(caption, 21);
    }
    showTabFrames();
}

void Shop::buildLists() {
    std::vector<Ptr<Node>> layers;
    for (int tab = 0; tab < kTabs; ++tab) {
        shopLists[tab] = ShopTableView::create(kTabLooks[tab].listName, kTabLooks[tab].rows, tab);
        shopLists[tab]->getShop(this);
        shopLists[tab]->setTag(kFirstListTag + tab);
        layers.push_back(shopLists[tab]);
    }
    // The pager and shopLists both hold the lists, in the same tab order, so list() can reach one
    // without asking the pager.
    tabPager = LayerSwitcher::create(layers);
    addChild(tabPager, kPagerZ, kTabPager);
}

void Shop::buildCounters() {
    const struct {
        int labelTag, iconTag, labelZ;
        const char* icon;
        float iconScale, iconGap;
    } counters[] = {{kCoinLabel, kCoinIcon, 20, "Shop_Images6.png", 1, 50},
                    {kPotionLabel, kPotionIcon, 20, "Shop_Images5.png", 1, 40},
                    {kBagLabel, kBagIcon, 10, "reds.png", 0.8f, 40}};
    for (const auto& c : counters) {
        Ptr<CharMapLabel> label = CharMapLabel::create("numbers5.png", 25, 41, U'0');
        // Anchored at the right edge, a number grows to the left as it gains digits, and coinF can
        // lay out the row from right to left.
        label->setAnchor({1, 0.5f});
        addChild(label, c.labelZ, c.labelTag);
        Ptr<Sprite> icon = Sprite::createWithFrameName(c.icon);
        icon->setScale(c.iconScale);
        addChild(icon, c.labelZ, c.iconTag);
    }
    // Gives the labels their first text and places both labels and icons. It must follow the loop,
    // since coinF stops at the first child it cannot find.
    coinF(false, 0);
}

void Shop::coinF(bool, int) {
    // The coins end at x 850; each icon sits left of its label, the next label 60 px left of
    // that icon.
    const int values[] = {m_saveData.coins, m_saveData.revivePotions, m_saveData.bags};
    const int labels[] = {kCoinLabel, kPotionLabel, kBagLabel};
    const int icons[] = {kCoinIcon, kPotionIcon, kBagIcon};
    const float gaps[] = {50, 40, 40};
    // With a coin label 100 px wide, the coin icon lands at 850 - 100 - 50 = 700 and the potion
    // label ends at 700 - 60 = 640. The text must be set before width() is read, or the icon would
    // be placed for the old number.
    float right = 850;
    for (int i = 0; i < 3; ++i) {
        auto* label = static_cast<CharMapLabel*>(child(labels[i]));
        Node* icon = child(icons[i]);
        if (!label || !icon) return;
        label->setText(std::to_string(values[i]));
        label->setPosition(right, kCounterY);
        icon->setPosition(right - label->width() - gaps[i], kCounterY);
        right = icon->x() - 60;
    }
}

void Shop::buildArrows() {
    for (int tag : {kUpperArrow, kLowerArrow}) {
        Ptr<Sprite> arrow = Sprite::createWithFrameName("shopArrow.png");
        arrow->setScale(0.9f);
        // One picture serves both arrows, flipped for the upper one. Only the lower arrow is
        // visible at first.
        arrow->setFlippedY(tag == kUpperArrow);
        arrow->setPosition(480, tag == kUpperArrow ? 400 : 25);
        arrow->run(Forever(Sequence({FadeOut(1.2f), FadeIn(1.2f), Wait(0.5f)})));
        arrow->setVisible(tag == kLowerArrow);
        addChild(arrow, 50, tag);
    }
}

void Shop::buildNextButton() {
    Ptr<Sprite> picture = Sprite::createWithFrameName("Shop_Next0.png");
    picture->run(Forever(PlayFrames(FrameList::numbered("Shop_Next", {0, 1}, 0.2f))));
    Ptr<ImageItem> next = ImageItem::create(picture, [this](Node* sender) { shop_NextPass(sender); });
    // The button sits by its own width, so its right edge stays 8 px inside the window whatever
    // the window's width.
    next->setPosition(App::get().windowSize().width - next->width() / 2 - 8, 78);
    next->setTag(kNextButton);
    Ptr<Menu> menu = Menu::create({next});
    menu->setPosition(0, 0);
    // The menu and the item inside it share the tag kNextButton, and nextButton() looks it up
    // twice, once at each level.
    addChild(menu, 50, kNextButton);
}

Node* Shop::nextButton() const {
    Node* menu = child(kNextButton);
    return menu ? menu->child(kNextButton) : nullptr;
}

// Null for a tab outside 0..kTabs - 1, so callers test the result, as reloadAll does.
ShopTableView* Shop::list(int tab) const { return tab >= 0 && tab < kTabs ? shopLists[tab].get() : nullptr; }

void Shop::reloadAll(int tab) {
    if (ShopTableView* l = list(tab)) l->reloadTableView();
}

void Shop::update(float) {
    if (sceneMessage <= kNoMessage) return;
    if (sceneMessage == kLotteryMessage && sceneMessageDetail == kLotteryDetail) {
        // The amount is ignored by coinF; the counter shows the coins already in the record.
        coinF(true, sceneMessageAmount);
        sceneMessageDetail = sceneMessageAmount = 0;
    }
    // Any message ends the block a first visit put on the back key.
    sceneMessage = kNoMessage;
    backBlocked = 0;
}

// The sender is unused, and the guide's last step passes null. Input is off while the stage scene
// is built and swapped in, so no second tap can start another change.
void Shop::shop_NextPass(Node*) {
    App& app = App::get();
    app.setInputEnabled(false);
    Sound::playEffect(2);
    app.replaceScene(Stage::scene());
    app.setInputEnabled(true);
}

void Shop::keyCallBack(int keyCode) {
    log("keydown end!!!");
    if (keyCode != kKeyBack || backBlocked != 0) return;
    // The scene change waits for the scheduler instead of running inside the key callback.
    scheduleOnce("exitThisGame", [this](float) { exitThisGame(); }, 0.01f);
}

void Shop::exitThisGame() {
    // Further back presses are ignored once the shop is being left for the title page.
    backBlocked = kBlocked;
    App::get().replaceScene(Page::scene());
}
