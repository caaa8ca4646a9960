// The bot's battle items: it drags the items it carries from the item bar onto the thickest
// crowd of creatures or onto a boss, one every few seconds, and fires the big bomb when the house is in
// danger. A drag takes four frames with the one finger: down on the icon, half way, over
// the crowd, up.
#include <algorithm>

#include "AutoPlayer.h"
#include "BattleTags.h"
#include "Game.h"
#include "House.h"
#include "ItemKinds.h"
#include "Monster.h"
#include "MonsterData.h"
#include "SaveRecord.h"

namespace desktop {

using namespace engine;

namespace {

constexpr unsigned long kItemPause = 180;  // frames between two items
constexpr unsigned long kBossPause = 30;   // a boss on the field gets them one after another
constexpr float kCrowdReach = 100;         // creatures this close (sideways) count as one crowd
constexpr int kCrowd = 2;                  // an item is worth it from this many
constexpr float kDanger = 0.4f;            // share of the house's health left that calls the bomb

// The code (1..8) in slot i of the item selection.
int slotCode(int i) {
    static const int place[4] = {1000, 100, 10, 1};
    const int equip = m_saveData.propEquip;
    return equip > 0 ? equip / place[i] % 10 : 0;
}

// A boss is worth an item by itself.
int weightOf(const Monster& m) {
    const bool boss = m.species == kOtterBoss || m.species == kBoss || m.species == kMosquitoBoss || m.species == kNian;
    return boss ? kCrowd : 1;
}

// Where the most live creatures on the field stand together, and how many they are (a boss
// counts as a crowd).
int thickestCrowd(const Game* game, Vec2& at) {
    int best = 0;
    for (const Ptr<Monster>& m : game->creatures()) {
        if (!m->alive() || m->x() <= 285 || m->x() >= 940 || m->y() >= 495) continue;
        int n = 0;
        for (const Ptr<Monster>& o : game->creatures())
            if (o->alive() && o->y() < 495 && std::abs(o->x() - m->x()) <= kCrowdReach) n += weightOf(*o);
        if (n > best) {
            best = n;
            at = {m->x(), m->y() + m->height() / 2};
        }
    }
    return best;
}

}  // namespace

bool AutoPlayer::useItems(Game* game) {
    if (dragStep_ > 0) {
        ++dragStep_;
        if (dragStep_ == 2) moveTo((dragFrom_ + dragTo_) * 0.5f);
        else if (dragStep_ == 3) moveTo(dragTo_);
        else {
            lift();
            dragStep_ = 0;
            nextItem_ = frame_ + dragPause_;
        }
        return true;
    }
    if (frame_ < nextItem_ || !game->touchesEnabled() || game->battleEnded()) return false;

    // The house in danger: the saucer clears the field and shields it.
    const House* house = game->mainHouse();
    Node* bombMenu = game->child(kBigBombTag);
    if (house && bombMenu && !game->ufoRunning() && m_saveData.propStates[8].count > 0 &&
        house->health < house->maxHealth * kDanger) {
        if (Node* bomb = bombMenu->child(kBigBombTag)) {
            tapAt(bomb->toWorldSpace({bomb->width() / 2, bomb->height() / 2}));
            nextItem_ = frame_ + kItemPause;
            return true;
        }
    }

    Vec2 crowd;
    if (thickestCrowd(game, crowd) < kCrowd) return false;
    dragPause_ = kItemPause;
    for (const Ptr<Monster>& m : game->creatures())
        if (m->alive() && weightOf(*m) > 1 && m->x() < 940) dragPause_ = kBossPause;
    for (int k = 0; k < 4; ++k) {
        const int i = (itemTurn_ + k) % 4;
        const int code = slotCode(i);
        if (code < 1 || code > 8 || m_saveData.propStates[code - 1].count < 1) continue;
        Node* menu = game->child(kPropIconTag + code);
        Node* icon = menu ? menu->child(kPropIconTag + code) : nullptr;
        if (!icon) continue;
        if (fingerDown_) {
            lift();  // the trigger finger comes up first
            return true;
        }
        itemTurn_ = i + 1;
        dragFrom_ = icon->toWorldSpace({icon->width() / 2, icon->height() / 2});
        // A road block goes in front of the crowd, everything else onto it.
        dragTo_ = code == itemOfKind(kRoadBlockKind) + 1 ? Vec2(std::max(300.0f, crowd.x - 90), crowd.y) : crowd;
        press(dragFrom_);
        dragStep_ = 1;
        return true;
    }
    return false;
}

}  // namespace desktop
