// Touches on the shop: the tabs, the battery, the scroll hints, and the attention timers that
// pause while a finger is down.
#include "Popups.h"
#include "Shop.h"
#include "ShopTableView.h"
#include "Sound.h"
#include "Sprite.h"

using namespace engine;
using namespace shoptags;

namespace {

// The touch rectangle of each tab: x, y, width, height.
const Rect kTabRects[kTabs] = {{112, 438, 182, 110}, {294, 438, 182, 110}, {475, 438, 182, 110}, {658, 438, 182, 110}};
// Where the selected tab's frame sits.
const float kSelectedX[kTabs] = {203, 387, 571, 753};
// The offset at or below which a list shows its first rows (its upper hint goes).
const float kTopOffset[kTabs] = {-500, -960, -500, -185};
// At or above this offset a list shows its last rows (its lower hint goes).
constexpr float kBottomOffset = -20;

}  // namespace

bool Shop::onTouchBegan(Touch& touch) {
    lastTouch = touch.location();
    touching = true;
    arrows(false);
    if (ShopTableView* l = currentList()) l->removeEffect();
    shop_TouchWhichShopTabMenu(touch);
    return true;
}

void Shop::onTouchMoved(Touch&) {}

void Shop::onTouchEnded(Touch& touch) {
    lastTouch = touch.location();
    touching = false;
    arrows(true);
}

void Shop::shop_TouchWhichShopTabMenu(Touch& touch) {
    const Vec2 p = touch.location();
    for (int tab = 0; tab < kTabs; ++tab) {
        if (!kTabRects[tab].contains(p)) continue;
        Sound::playEffect(2);
        selectTab(tab);
        return;
    }
    if (p.x >= 110 && p.x <= 290 && p.y >= 535 && p.y <= 590) {
        Sound::playEffect(2);
        Ptr<Popups> popup = Popups::create(Popups::kFromShop, Popups::kBattery, {180, 562});
        addChild(popup, kBatteryPopupZ);
        popup->showPopup();
    }
}

void Shop::selectTab(int tab) {
    if (!list(tab)) return;
    currentTab = tab;
    tabPager->switchTo(tab);
    reloadAll(tab);
    showTabFrames();
}

void Shop::showTabFrames() {
    for (int tab = 0; tab < kTabs; ++tab) {
        auto* frame = static_cast<Sprite*>(child(kFirstTabFrame + tab));
        if (!frame) continue;
        if (tab == currentTab) {
            frame->setFrameName("shopTabSelected.png");
            frame->setPosition(kSelectedX[tab], 470);
        } else {
            frame->setFrameName("Shop_Images7.png");
            frame->setPosition(187.0f * tab + 200, 432);
        }
    }
}

void Shop::arrows(bool show) {
    Node* upper = child(kUpperArrow);
    Node* lower = child(kLowerArrow);
    if (!upper || !lower) return;
    upper->setVisible(show);
    lower->setVisible(show);
    ShopTableView* l = currentList();
    if (!show || !l) return;
    const float offset = l->contentOffset();
    if (offset >= kBottomOffset) lower->setVisible(false);
    if (offset <= kTopOffset[currentTab]) upper->setVisible(false);
}

void Shop::buttomSchedule(float) {
    if (touching) return;
    if (ShopTableView* l = currentList()) l->buttonFlash();
}

void Shop::boardTrembleSchedule(float) {
    if (touching) return;
    if (ShopTableView* l = currentList()) l->boardTremble();
}
