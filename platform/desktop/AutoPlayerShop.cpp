// The bot in the shop: the first-visit guide, a spending policy over the guns, items and
// defences tabs, then next to the map.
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
#include "DefenseData.h"
#include "PropData.h"
#include "WeaponData.h"

namespace desktop {

using namespace engine;
using namespace shoptags;

namespace {

// Guns 1..5 from the cheapest to unlock.
constexpr int kUnlockOrder[5] = {1, 2, 4, 3, 5};
// Defences in the order a player adds them: the cheap wall first, the frog against flyers.
constexpr int kDefenceOrder[6] = {woodWall, fence, frogGuard, ironWall, thorns, minefield};
constexpr int kGrenade = 0;
constexpr int kGrenadeStock = 5;  // grenades kept in stock
constexpr int kItemStock = 3;     // of every other item carried
constexpr int kCheapUpgrade = 3000;  // an upgrade this cheap never waits for the next gun
constexpr float kDragFrom = 200;
constexpr float kMostDrag = 180;
constexpr float kTabY = 483;
constexpr float kTabX[3] = {202, 387, 575};

struct Purchase {
    int tab = ShopTableView::kWeapons;
    int item = -1;
    int menu = 0;
};

// The price of the cheapest gun not yet owned, or 0 when every gun is owned.
int nextGunPrice() {
    for (int w : kUnlockOrder)
        if (!SaveRecord::isWeaponOwned(m_saveData.weaponStates[w].ownMark)) return weaponRow(w)[kUnlockPrice];
    return 0;
}

// The next purchase of the policy, or item −1. A good player keeps the guns fed, takes the
// next gun as soon as it is affordable, keeps grenades and carried items in stock, walls the
// house, upgrades what is cheap, and does not let big upgrades delay the next gun.
Purchase choosePurchase() {
    using T = ShopTableView;
    const SaveRecord& r = m_saveData;
    const int coins = r.coins;
    const int gunPrice = nextGunPrice();
    for (int w = 1; w < SaveRecord::kWeapons; ++w) {
        const auto& gun = r.weaponStates[w];
        if (SaveRecord::isWeaponOwned(gun.ownMark) && gun.ammo < weaponRow(w)[kMaxAmmo] / 2 &&
            coins >= weaponRow(w)[kAmmoPrice])
            return {T::kWeapons, w, kPackMenu};
    }
    for (int w : kUnlockOrder) {
        if (SaveRecord::isWeaponOwned(r.weaponStates[w].ownMark)) continue;
        if (coins >= weaponRow(w)[kUnlockPrice]) return {T::kWeapons, w, kUnlockMenu};
        break;  // only the cheapest missing gun counts
    }
    Purchase best;
    int cheapest = 0;
    auto consider = [&](int tab, int item, int level, int step) {
        if (level >= SaveRecord::kMaxLevel) return;
        const int price = std::max(1, level) * step;
        if (price > coins || (price > kCheapUpgrade && coins - price < gunPrice)) return;
        if (best.item < 0 || price < cheapest) best = {tab, item, kUpgradeMenu}, cheapest = price;
    };
    for (int w = 0; w < SaveRecord::kWeapons; ++w)
        if (SaveRecord::isWeaponOwned(r.weaponStates[w].ownMark))
            consider(T::kWeapons, w, r.weaponStates[w].level, weaponRow(w)[kUpgradePrice]);
    for (int d = 0; d < SaveRecord::kDefenses; ++d)
        if (r.defenseStates[d].ownMark > 0)
            consider(T::kDefenses, d, r.defenseStates[d].level, defenseRow(d)[kDefenseUpgradePrice]);
    if (best.item >= 0) return best;
    // Items come out of what is left over the shotgun's next upgrade, so losses still save up.
    const int saving = r.weaponStates[0].level < SaveRecord::kMaxLevel
                           ? std::max(1, r.weaponStates[0].level) * weaponRow(0)[kUpgradePrice] : 0;
    const auto& grenade = r.propStates[kGrenade];
    if (!SaveRecord::isPropUnlocked(grenade.ownMark)) {
        if (coins >= propRow(kGrenade)[kPropUnlockPrice]) return {T::kProps, kGrenade, kUnlockMenu};
    } else if (grenade.count < kGrenadeStock && coins >= propRow(kGrenade)[kPackPrice] + saving) {
        return {T::kProps, kGrenade, kPackMenu};
    }
    for (int d : kDefenceOrder) {
        if (r.defenseStates[d].ownMark > 0) continue;
        const int price = defenseRow(d)[kDefenseUnlockPrice];
        // The first wall is cheap; the others wait until the next gun is paid for.
        if (coins >= price + (d == woodWall ? 0 : gunPrice)) return {T::kDefenses, d, kUnlockMenu};
        break;
    }
    for (int p = 1; p < 8; ++p) {
        const auto& item = r.propStates[p];
        if (SaveRecord::isPropUnlocked(item.ownMark) && item.count < kItemStock && coins >= propRow(p)[kPackPrice] + saving)
            return {T::kProps, p, kPackMenu};
    }
    const auto& shotgun = r.weaponStates[0];
    if (shotgun.ammo < weaponRow(0)[kMaxAmmo] && coins >= weaponRow(0)[kAmmoPrice]) return {T::kWeapons, 0, kPackMenu};
    return {};
}

// The row that shows the item: the machine gun and the big bomb lead their lists.
int rowOf(int tab, int item) {
    if (tab == ShopTableView::kWeapons) return item == 5 ? 0 : item + 1;
    if (tab == ShopTableView::kProps) return item == 8 ? 0 : item + 1;
    return item;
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
    if (shop->currentTab != want.tab) {
        tapAt({kTabX[want.tab], kTabY});
        return;
    }
    ShopTableView* list = shop->list(want.tab);
    const int row = rowOf(want.tab, want.item);
    if (MenuItem* button = list->buttonOf(want.item, want.menu); usable(button)) {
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
    const float want_offset = list->table()->minOffset() + rowMiddleFromTop - kListHeight / 2;
    const float delta = std::clamp(want_offset, list->table()->minOffset(), list->table()->maxOffset()) -
                        list->contentOffset();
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
