// Shop is the hub between battles: four tabs (guns, battle items, defences, bundles), each a
// scrolling ShopTableView where coins unlock, refill and upgrade things and buy bundles. A
// header shows coins, revive potions, bags and the energy battery; the next button leads to
// the stage map and the back key to the title page. Now and then a row's button flashes or
// an unlock button shakes to draw the eye, never while a finger is down.
//
// The visit after the first win of level 1 (the kFirstWinDetail marker) runs a three-step
// guide: the first gun's upgrade, the battle-items tab, the next button. The upgrade is only
// charged when the coins cover it; otherwise the refusal sound plays and the guide goes on.
//
// The code is split by concern: Shop.cpp (building, counters, the battery, the signal,
// leaving), ShopTabs.cpp (touches, tabs, scroll hints, the attention timers) and
// ShopGuide.cpp (the first-visit guide). The battery's recharge and cells are BatteryCells'.
#pragma once

#include <array>

#include "BatteryCells.h"
#include "Geometry.h"
#include "Input.h"
#include "LayerSwitcher.h"
#include "Scene.h"
#include "ShopTags.h"

class ShopTableView;

class Shop : public engine::Layer {
public:
    static engine::Ptr<engine::Scene> scene();
    // The Shop of the running scene, or null.
    static Shop* current();
    Shop();
    ~Shop() override;
    const char* className() const override { return "Shop"; }

    bool shopInit();
    void reFreshBattary();
    // The counters show the record again (both arguments are ignored).
    void coinF(bool, int);
    // Reloads the list of `tab`, keeping its scroll offset.
    void reloadAll(int tab);
    void arrows(bool show);
    void update(float dt);
    void buttomSchedule(float dt);
    void boardTrembleSchedule(float dt);

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void shop_TouchWhichShopTabMenu(engine::Touch& touch);
    void shop_NextPass(engine::Node* sender);
    void keyCallBack(int keyCode);
    void exitThisGame();

    // The first-visit guide.
    void firstToShop();
    void guideEnd();
    void guideAnother();
    void guideAnotherEnd();
    void guideThird();
    void guideThirdEnd();

    // Shows tab `tab` (0..3) and reloads its list; the tab frames follow.
    void selectTab(int tab);

    ShopTableView* list(int tab) const;
    ShopTableView* currentList() const { return list(currentTab); }
    engine::Node* nextButton() const;
    engine::Vec2 touchOrigin() const { return lastTouch; }

    int currentTab = 0;
    bool touching = false;
    int backBlocked = 0;

private:
    void buildTabs();
    void buildLists();
    void buildCounters();
    void buildArrows();
    void buildNextButton();
    void showTabFrames();

    std::array<engine::Ptr<ShopTableView>, shoptags::kTabs> shopLists;
    engine::Ptr<engine::LayerSwitcher> tabPager;
    engine::Vec2 lastTouch;
    BatteryCells battery_;
};
