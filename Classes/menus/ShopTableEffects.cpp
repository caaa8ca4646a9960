// The attention effects of a shop list: a sheen running over a button that can be used, and
// a shake of a locked row's unlock button. Only rows shown now count; with no row that
// qualifies nothing happens.
#include <cstdlib>
#include <vector>

#include "Actions.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "ShopTableView.h"
#include "ShopTags.h"
#include "WeaponData.h"

using namespace engine;
using namespace shoptags;

namespace {

// Items flash their pack button while the player holds fewer than this.
constexpr int kFlashBelowCount = 20;

// A uniform pick of one entry; the list is never empty here.
template <class T>
T pickOne(const std::vector<T>& from) {
    return from[static_cast<size_t>(lrand48() % static_cast<long>(from.size()))];
}

}  // namespace

void ShopTableView::boardTremble() {
    if (listCategory == kBundles || !table_) return;
    std::vector<Node*> locked;
    for (const Ptr<ListCell>& cell : table_->shownCells()) {
        if (owned(listCategory, cell->tag())) continue;
        if (Node* menu = cell->child(kUnlockMenu))
            if (Node* button = menu->child(cell->tag())) locked.push_back(button);
    }
    if (locked.empty()) return;
    pickOne(locked)->run(Sequence({RotateBy(0.03f, 4), RotateBy(0.06f, -8), RotateBy(0.06f, 8), RotateBy(0.03f, -4)}));
}

void ShopTableView::buttonFlash() {
    if (listCategory == kBundles || !table_) return;
    std::vector<ListCell*> ownedRows;
    for (const Ptr<ListCell>& cell : table_->shownCells())
        if (owned(listCategory, cell->tag())) ownedRows.push_back(cell.get());
    if (ownedRows.empty()) return;
    ListCell* cell = pickOne(ownedRows);
    const int item = cell->tag();
    const SaveRecord& r = m_saveData;
    bool pack = false, upgrade = false;
    if (listCategory == kWeapons) {
        pack = r.weaponStates[item].ammo < weaponRow(item)[kMaxAmmo];
        upgrade = r.weaponStates[item].level <= SaveRecord::kMaxLevel - 1;
    } else if (listCategory == kProps) {
        pack = r.propStates[item].count < kFlashBelowCount;
        upgrade = r.propStates[item].level <= SaveRecord::kMaxLevel - 1;
    } else {
        upgrade = r.defenseStates[item].level <= SaveRecord::kMaxLevel - 1;
    }
    std::vector<int> menus;
    if (pack) menus.push_back(kPackMenu);
    if (upgrade) menus.push_back(kUpgradeMenu);
    if (menus.empty()) return;
    Node* menu = cell->child(pickOne(menus));
    Node* button = menu ? menu->child(item) : nullptr;
    if (!button) return;

    const float time = listCategory == kWeapons ? 0.8f : 1.5f;
    Ptr<Sprite> flash = Sprite::createWithFrameName("buttonFlash.png");
    flash->setPosition(button->x() - 92, button->y());
    flash->setOpacity(0);
    cell->addChild(flash, 10, kFlash);
    effectSprites.push_back(flash);
    flash->run(Sequence({Together({FadeIn(time), EaseIn(MoveBy(time, {180, 0}), 4)}),
                         Call([this](Node* n) { removeObject(n); })}));
}

void ShopTableView::removeEffect() {
    for (const Ptr<Sprite>& s : effectSprites) s->removeFromParent();
    effectSprites.clear();
}

void ShopTableView::removeObject(Node* sprite) {
    Ptr<Node> keep(sprite);
    for (auto it = effectSprites.begin(); it != effectSprites.end(); ++it) {
        if (it->get() != sprite) continue;
        effectSprites.erase(it);
        break;
    }
    sprite->removeFromParent();
}
