// The guide of the first visit after the first win of level 1: the first gun's upgrade, the
// battle-items tab, then the next button.
#include "GameData.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Shop.h"
#include "ShopPopups.h"
#include "ShopTableView.h"
#include "Sound.h"
#include "WeaponData.h"

using namespace engine;
using namespace shoptags;

namespace {

void addGuide(Shop* shop, const Ptr<ShopPopups>& popup) {
    if (!popup) return;
    popup->setShop(shop);
    shop->addChild(popup, kGuideZ);
}

}  // namespace

void Shop::firstToShop() {
    // One row down, so the first gun's row sits under the guide's copy of its button.
    if (ShopTableView* weapons = list(0)) weapons->setContentOffset(weapons->contentOffset() + kRowHeight);
    addGuide(this, ShopPopups::create(ShopPopups::kGuideUpgrade));
}

void Shop::guideEnd() {
    SaveRecord::WeaponState& first = m_saveData.weaponStates[0];
    const int price = first.level * weaponRow(0)[kUpgradePrice];
    // The guide never takes the balance below zero: short of coins, it only moves on.
    if (first.level < SaveRecord::kMaxLevel && m_saveData.coins >= price) {
        Sound::playEffect(3);
        m_saveData.coins -= price;
        coinF(false, 0);
        first.level += 1;
        GameData::save();
        reloadAll(0);
    } else {
        Sound::playEffect(4);
    }
    sceneMessage = kNoMessage;
    scheduleOnce("guideAnother", [this](float) { guideAnother(); }, 0.01f);
}

void Shop::guideAnother() { addGuide(this, ShopPopups::create(ShopPopups::kGuideItemsTab)); }

void Shop::guideAnotherEnd() {
    backBlocked = 0;
    if (ShopTableView* l = currentList()) l->removeEffect();
    selectTab(1);
    scheduleOnce("guideThird", [this](float) { guideThird(); }, 0.1f);
}

void Shop::guideThird() {
    Node* next = nextButton();
    if (!next) return;
    addGuide(this, ShopPopups::createS(ShopPopups::kGuideNext, next->toWorldSpace({next->width() / 2, next->height() / 2}),
                                       next->size()));
}

void Shop::guideThirdEnd() { shop_NextPass(nullptr); }
