// The bot in the shop: the first-visit guide, a fixed spending policy, then next to the map.
#include <algorithm>
#include <cstdio>

#include "App.h"
#include "AutoPlayer.h"
#include "MenuItem.h"
#include "Menu.h"
#include "Popups.h"
#include "SaveRecord.h"
#include "Shop.h"
#include "ShopPopups.h"
#include "ShopTableView.h"
#include "ShopTags.h"
#include "Sprite.h"
#include "WeaponData.h"

namespace desktop {

using namespace engine;
using namespace shoptags;

namespace {

// Guns 1..5 from the cheapest to unlock.
constexpr int kUnlockOrder[5] = {1, 2, 4, 3, 5};
constexpr float kDragFrom = 200;
constexpr float kMostDrag = 180;

struct Purchase {
    int item = -1;
    int menu = 0;
};

// The next purchase of the policy (guns only), or item −1.
Purchase choosePurchase() {
    const SaveRecord& r = m_saveData;
    const int coins = r.coins;
    for (int w = 1; w < SaveRecord::kWeapons; ++w) {
        const auto& gun = r.weaponStates[w];
        if (SaveRecord::isWeaponOwned(gun.ownMark) && gun.ammo < weaponRow(w)[kMaxAmmo] / 2 &&
            coins >= weaponRow(w)[kAmmoPrice])
            return {w, kPackMenu};
    }
    for (int w : kUnlockOrder) {
        if (SaveRecord::isWeaponOwned(r.weaponStates[w].ownMark)) continue;
        if (coins >= weaponRow(w)[kUnlockPrice]) return {w, kUnlockMenu};
        break;  // only the cheapest missing gun counts
    }
    Purchase best;
    int cheapest = 0;
    for (int w = 0; w < SaveRecord::kWeapons; ++w) {
        const auto& gun = r.weaponStates[w];
        if (!SaveRecord::isWeaponOwned(gun.ownMark) || gun.level >= SaveRecord::kMaxLevel) continue;
        const int price = std::max(1, gun.level) * weaponRow(w)[kUpgradePrice];
        if (price <= coins && (best.item < 0 || price < cheapest)) best = {w, kUpgradeMenu}, cheapest = price;
    }
    if (best.item >= 0) return best;
    const auto& shotgun = r.weaponStates[0];
    if (shotgun.ammo < weaponRow(0)[kMaxAmmo] && coins >= weaponRow(0)[kAmmoPrice]) return {0, kPackMenu};
    return {};
}

bool usable(MenuItem* item) {
    if (!item || !item->enabled() || !item->visibleInTree()) return false;
    for (Node* n = item->parent(); n; n = n->parent())
        if (auto* menu = dynamic_cast<Menu*>(n)) return menu->enabled();
    return true;
}

Vec2 middleOf(Node* node) { return node->toWorldSpace({node->width() / 2, node->height() / 2}); }

}  // namespace

bool AutoPlayer::wantsToShop() { return choosePurchase().item >= 0; }

void AutoPlayer::onShop(Shop* shop) {
    shopDue_ = false;
    if (!inShop_) {
        inShop_ = true;
        shopActions_ = 0;
        lastCoins_ = -1;
        ++shopVisits_;
    }
    // A purchase shows as coins spent.
    if (lastCoins_ >= 0 && m_saveData.coins < lastCoins_) ++purchases_;
    lastCoins_ = -1;
    for (const Ptr<Node>& c : shop->children()) {
        if (auto* guide = dynamic_cast<ShopPopups*>(c.get())) {
            if (guide->shopPopupKind == ShopPopups::kGuideUpgrade) tapAt({620, 300});
            else if (guide->shopPopupKind == ShopPopups::kGuideItemsTab) tapAt({387, 470});
            else tapAt({guide->targetRect.midX(), guide->targetRect.midY()});
            return;
        }
        if (auto* popup = dynamic_cast<Popups*>(c.get())) {
            // Not asked for: a touch outside the board closes it, or its close button does.
            if (popup->board() && popup->board()->runningActions() == 0) tapAt({940, 620});
            return;
        }
    }
    if (shop->isScheduled("firstToShop") || shop->isScheduled("guideAnother") || shop->isScheduled("guideThird"))
        return;

    const Purchase want = shopActions_ < kShopPurchases ? choosePurchase() : Purchase{};
    if (want.item < 0) {
        if (Node* next = shop->nextButton(); next && usable(static_cast<MenuItem*>(next))) tapAt(middleOf(next));
        return;
    }
    if (shop->currentTab != 0) {
        tapAt({202, 483});
        return;
    }
    ShopTableView* guns = shop->list(0);
    const int row = want.item == 5 ? 0 : want.item + 1;
    if (MenuItem* button = guns->buttonOf(want.item, want.menu); usable(button)) {
        const Vec2 at = middleOf(button);
        if (at.y > 30 && at.y < kListHeight - 30) {
            ++shopActions_;
            lastCoins_ = m_saveData.coins;
            tapAt(at);
            return;
        }
    }
    // Bring the row's middle to the middle of the view.
    const float rowMiddleFromTop = (row + 0.5f) * kRowHeight;
    const float want_offset = guns->table()->minOffset() + rowMiddleFromTop - kListHeight / 2;
    const float delta = std::clamp(want_offset, guns->table()->minOffset(), guns->table()->maxOffset()) -
                        guns->contentOffset();
    if (std::abs(delta) < 1) {
        ++shopActions_;  // shown but not pressable: give the slot up
        return;
    }
    dragList(std::clamp(delta, -kMostDrag, kMostDrag));
}

void AutoPlayer::dragList(float delta) {
    const Vec2 from{480, kDragFrom};
    press(from);
    moveTo({from.x, from.y + delta});
    liftDue_ = true;
}

std::string AutoPlayer::campaignSummary(double wallSeconds) const {
    char line[200];
    std::snprintf(line, sizeof line,
                  "autoplay: campaign %d battles, %d won, %d lost, highest level %d, reached %d, %.1f game h, "
                  "%.1f wall s, %d shop visits, %d purchases",
                  battlesDone_, wins_, battlesDone_ - wins_, highestWon_, m_saveData.levelReached,
                  App::get().gameTime() / 3600.0, wallSeconds, shopVisits_, purchases_);
    return line;
}

}  // namespace desktop
