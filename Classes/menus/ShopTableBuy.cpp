// The purchases of a shop list: packs, upgrades, unlocks and bundles, and the tips popup of a
// row's icon. Coins are checked first; a purchase never takes the balance below zero, and a
// done one is saved at once.
#include <algorithm>

#include "DefenseData.h"
#include "GameData.h"
#include "Popups.h"
#include "PropData.h"
#include "Saturating.h"
#include "SaveRecord.h"
#include "Shop.h"
#include "ShopTableView.h"
#include "ShopTags.h"
#include "Sound.h"
#include "WeaponData.h"

using namespace engine;

namespace {

// Analytics events of the shop, the first of each family (the thing's index is added).
constexpr int kUpgradePropEvent = 401;
// The index is added to the base, so unlocking item 3 reports 414. The bases of the items'
// families lie ten apart, so an index above 9 would run into the next family.
constexpr int kUnlockPropEvent = 411;
constexpr int kBuyPropEvent = 421;
constexpr int kUpgradeWeaponEvent = 501;
constexpr int kUnlockWeaponEvent = 511;
constexpr int kBuyWeaponEvent = 521;
constexpr int kUnlockDefenseEvent = 611;
constexpr int kBundleEvent = 701;

// This item can be upgraded here, but the pack and unlock handlers pass over it and the items'
// bundle stops at index 7.
constexpr int kBigBomb = 8;
constexpr int kGunsInBundle = 5;      // guns 1..5
constexpr int kItemsInBundle = 8;     // items 0..7
constexpr int kDefensesInBundle = 5;  // defences 0..4

}  // namespace

// Answers a tap on something already full, in stock or in level. Too few coins is a different
// case: the handlers then return without a sound.
void ShopTableView::refused() { Sound::playEffect(4); }

// The common end of every purchase. Callers must have checked the balance and already written the
// goods to the save record, because the save made here has to hold both the goods and the payment.
void ShopTableView::purchased(int price, int event) {
    m_saveData.coins -= price;
    Sound::playEffect(3);
    GameData::umengs(event, price);
    GameData::save();
    if (shop_) shop_->coinF(false, 0);
    reloadTableView();
}

// The sender's tag is the row's index, set by addButton. Fullness is tested before coins, so a
// player with full stock hears the refusal even with no money. Defences and bundles fall through
// untouched.
void ShopTableView::BulletBuyCallback(Node* sender) {
    const int item = sender->tag();
    SaveRecord& r = m_saveData;
    if (listCategory == kWeapons) {
        auto& gun = r.weaponStates[item];
        const int* row = weaponRow(item);
        if (gun.ammo >= row[kMaxAmmo]) return refused();
        if (r.coins < row[kAmmoPrice]) return;
        // The last pack is cut at the maximum while its full price is still charged: with a
        // maximum of 500 and a clip of 60, 470 rounds become 500, not 530.
        gun.ammo = std::min(row[kMaxAmmo], gun.ammo + row[kClipSize]);
        purchased(row[kAmmoPrice], kBuyWeaponEvent + item);
    } else if (listCategory == kProps && item != kBigBomb) {
        auto& prop = r.propStates[item];
        const int* row = propRow(item);
        if (prop.count >= row[kMaxCount]) return refused();
        if (r.coins < row[kPackPrice]) return;
        prop.count += row[kPackSize];
        if (prop.count > row[kMaxCount]) prop.count = row[kPackSize];
        purchased(row[kPackPrice], kBuyPropEvent + item);
    }
}

// The branches only choose which level, unit price and event apply; the checks and the payment
// below are then the same for guns, items and defences.
void ShopTableView::UpdateCallback(Node* sender) {
    const int item = sender->tag();
    SaveRecord& r = m_saveData;
    // Points straight into the save record, so raising it below changes the stored level without
    // another write.
    int* level = nullptr;
    int unit = 0, event = 0;
    if (listCategory == kWeapons) {
        level = &r.weaponStates[item].level, unit = weaponRow(item)[kUpgradePrice], event = kUpgradeWeaponEvent + item;
    } else if (listCategory == kProps) {
        level = &r.propStates[item].level, unit = propRow(item)[kPropUpgradePrice], event = kUpgradePropEvent + item;
    } else if (listCategory == kDefenses) {
        // Defence upgrades report under the items' event, as they always have.
        level = &r.defenseStates[item].level, unit = defenseRow(item)[kDefenseUpgradePrice],
        event = kUpgradePropEvent + item;
    } else {
        // Bundles have no level, and going on would use the null pointer.
        return;
    }
    if (*level > SaveRecord::kMaxLevel - 1) return refused();
    // The price grows with the current level, and a stored 0 counts as 1. At level 3 with a unit
    // price of 300 the upgrade costs 900. It must be worked out before the level is raised, or the
    // next level's price would be charged.
    const int price = std::max(1, *level) * unit;
    if (r.coins < price) return;
    *level = std::max(1, *level) + 1;
    purchased(price, event);
}

// Serves the button that buildLocked puts on a locked row. A successful unlock writes an ownership
// mark, level 1 and, for guns and items, some first stock, then leaves payment and saving to
// purchased.
void ShopTableView::unlockCallback(Node* sender) {
    const int item = sender->tag();
    SaveRecord& r = m_saveData;
    if (listCategory == kWeapons) {
        const int* row = weaponRow(item);
        // A negative price means the gun cannot be bought with coins. Without this test it would
        // pass the coin check, and purchased would add coins instead of taking them.
        if (row[kUnlockPrice] < 0 || r.coins < row[kUnlockPrice]) return;
        auto& gun = r.weaponStates[item];
        gun.ownMark = SaveRecord::grantWeaponMark();
        gun.level = 1;
        // Adds to rounds already held, so 10 rounds and a clip of 30 give 40; the saturating sum
        // keeps a huge stored count from overflowing.
        gun.ammo = saturatingAdd(gun.ammo, row[kClipSize]);
        purchased(row[kUnlockPrice], kUnlockWeaponEvent + item);
    } else if (listCategory == kProps && item != kBigBomb) {
        const int* row = propRow(item);
        if (r.coins < row[kPropUnlockPrice]) return;
        auto& prop = r.propStates[item];
        prop.ownMark = SaveRecord::grantPropMark();
        prop.level = 1;
        prop.count = saturatingAdd(prop.count, 1);
        purchased(row[kPropUnlockPrice], kUnlockPropEvent + item);
    } else if (listCategory == kDefenses) {
        const int* row = defenseRow(item);
        if (r.coins < row[kDefenseUnlockPrice]) return;
        auto& d = r.defenseStates[item];
        // Defences carry no stock, so the mark and the level are all there is to grant.
        d.ownMark = SaveRecord::grantDefenseMark();
        d.level = 1;
        purchased(row[kDefenseUnlockPrice], kUnlockDefenseEvent + item);
    }
}

// Both the icon and the panel of a bundle row lead here. The index is tested before bundleMarks is
// read, as the conditions stop at the first that holds, and a bundle already bought is not charged
// again.
void ShopTableView::payCallBack(Node* sender) {
    const int b = sender->tag();
    SaveRecord& r = m_saveData;
    if (listCategory != kBundles || b < 0 || b > 3 || SaveRecord::isBundleBought(r.bundleMarks[b])) return;
    const int price = payConfig[b];
    if (r.coins < price) return;
    r.bundleMarks[b] = SaveRecord::grantBundleMark();
    // Stays -1 for bundle 0, which changes no other list.
    int otherList = -1;
    if (b == 1) {
        for (int w = 1; w <= kGunsInBundle; ++w) {
            auto& gun = r.weaponStates[w];
            // Things already owned are skipped, so their level and stock survive the bundle; the
            // price is not reduced for them.
            if (SaveRecord::isWeaponOwned(gun.ownMark)) continue;
            gun.ownMark = SaveRecord::grantWeaponMark();
            gun.level = 1;
            gun.ammo = weaponRow(w)[kClipSize];
        }
        otherList = kWeapons;
    } else if (b == 2) {
        for (int p = 0; p < kItemsInBundle; ++p) {
            auto& prop = r.propStates[p];
            if (SaveRecord::isPropUnlocked(prop.ownMark)) continue;
            prop.ownMark = SaveRecord::grantPropMark();
            prop.level = 1;
            prop.count = 1;
        }
        otherList = kProps;
    } else if (b == 3) {
        for (int d = 0; d < kDefensesInBundle; ++d) {
            auto& def = r.defenseStates[d];
            if (SaveRecord::isDefenseOwned(def.ownMark)) continue;
            def.ownMark = SaveRecord::grantDefenseMark();
            def.level = 1;
        }
        otherList = kDefenses;
    }
    // Bundle 0 doubles the coins of every battle from now on; the result boards read it.
    purchased(price, kBundleEvent + b);
    // purchased reloads only the bundle list, so the list whose things were just unlocked needs
    // its own reload.
    if (shop_ && otherList >= 0) shop_->reloadAll(otherList);
}

// The popup is added to the shop rather than to the row, so without a shop there is nowhere to
// show it. The picture's name is the list's name, the row's index and the extension joined
// together.
void ShopTableView::listIconCallback(Node* sender) {
    if (!shop_) return;
    Ptr<Popups> popup = Popups::create(Popups::kFromShop, Popups::kTips, shop_->touchOrigin());
    popup->setTipsName(listName + std::to_string(sender->tag()) + ".png");
    shop_->addChild(popup, shoptags::kTipsPopupZ);
    popup->showPopup();
}
