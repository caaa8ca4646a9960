// Gift boxes. A creature carrying a gift token drops a box when it dies, as long as the gift
// would be of use: ammunition for a carried gun that is not full, two more of carried items,
// a repair for a damaged house, or the unlock of something not yet owned. The box bounces
// and opens into a small reward popup on the battle layer ("a" tokens) or into the unlock-gift
// overlay pushed over a snapshot of the battle ("d" tokens, GameGiftOverlay.cpp). Each claim
// button pays once: its first press forgets the popup's entry and switches its menu off.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Actions.h"
#include "BattleTags.h"
#include "Dictionary.h"
#include "Game.h"
#include "GameData.h"
#include "GunIds.h"
#include "House.h"
#include "ImageItem.h"
#include "ItemKinds.h"
#include "Label.h"
#include "Menu.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Sprite.h"
#include "Weapon.h"
#include "WeaponData.h"
#include "Saturating.h"

using namespace engine;

namespace {

constexpr int kAmmoGift = 9, kPropGift = 10, kRepairGift = 11;
constexpr int kKindA = 0, kKindD = 3;
constexpr int kPopupZ = 1000;  // above the bars, the head-up display and a dragged prop

// Carried extra guns (codes 2..6) still below their most ammunition.
std::vector<int> gunsShortOfAmmo() {
    const int equip = m_saveData.weaponEquip;
    std::vector<int> codes;
    for (int code : {equip / 10 % 10, equip % 10})
        if (code >= 2 && code <= 6 && m_saveData.weaponStates[code - 1].ammo < weaponRow(code - 1)[kMaxAmmo])
            codes.push_back(code);
    return codes;
}

// The carried props' codes, slot 1 first.
std::vector<int> carriedProps() {
    const int equip = m_saveData.propEquip;
    std::vector<int> codes;
    for (int code : {equip / 1000 % 10, equip / 100 % 10, equip / 10 % 10, equip % 10})
        if (code >= 1 && code <= 9) codes.push_back(code);
    return codes;
}

// True when the unlock gift "d" + number is already owned (or is no unlock at all).
bool unlockOwned(int number) {
    enum { W, P, D };
    struct Unlock {
        int number, what, index;
    };
    static const Unlock unlocks[] = {
        {12, W, 1}, {13, P, 0}, {14, P, 1}, {15, D, 0}, {16, P, 2}, {17, D, 1}, {18, W, 2}, {19, P, 3}, {20, P, 4},
        {21, P, 5}, {22, P, 6}, {23, W, 3}, {24, D, 2}, {25, D, 3}, {26, P, 7}, {27, W, 4}, {28, P, 8},
    };
    for (const Unlock& u : unlocks) {
        if (u.number != number) continue;
        switch (u.what) {
            case W: return m_saveData.weaponStates[u.index].ownMark > 99;
            case P: return m_saveData.propStates[u.index].ownMark > 999;
            default: return m_saveData.defenseStates[u.index].ownMark >= 1;
        }
    }
    return true;
}

// Whether a box for this token would bring anything.
bool giftUseful(const Game& battle, int kind, int number) {
    if (kind == kKindD) return !unlockOwned(number);
    if (kind != kKindA) return false;
    switch (number) {
        case kAmmoGift:
            if (battle.weaponInHand() == kShotgunId || m_saveData.weaponEquip == 100) return false;
            return !gunsShortOfAmmo().empty();
        case kPropGift: {
            if (m_saveData.propEquip == 0) return false;
            const std::vector<int> props = carriedProps();
            for (int code : props)
                if (m_saveData.propStates[code - 1].count > 19) return false;
            return !props.empty();
        }
        case kRepairGift: {
            const House* house = battle.mainHouse();
            return house && house->health < house->maxHealth;
        }
        default: return false;
    }
}

// What an "a" popup offers: the item's code (0 for a repair), its picture, its scale and
// the amount written beside it; code −1 when nothing qualifies any more.
struct Reward {
    int code = -1;
    std::string picture;
    float scale = 0.81f;
    int amount = 0;
};

Reward rewardFor(int number) {
    Reward r;
    if (number == kAmmoGift) {
        const std::vector<int> guns = gunsShortOfAmmo();
        if (guns.empty()) return r;
        r.code = guns.size() > 1 ? guns[static_cast<size_t>(lrand48() % 2)] : guns[0];
        r.picture = "Weapons" + std::to_string(r.code - 1) + ".png";
        r.amount = weaponRow(r.code - 1)[kClipSize];
    } else if (number == kPropGift) {
        std::vector<int> props;
        for (int code : carriedProps())
            if (m_saveData.propStates[code - 1].count < 20) props.push_back(code);
        if (props.empty()) return r;
        r.code = props[static_cast<size_t>(lrand48() % static_cast<long>(props.size()))];
        r.picture = "Props" + std::to_string(r.code - 1) + ".png";
        r.amount = 2;
    } else if (number == kRepairGift) {
        r.code = 0;
        r.picture = "HealthIcon.png";
        r.scale = 1.62f;
        r.amount = 1;
    }
    return r;
}

}  // namespace

void Game::createGiftBox(const std::string& token, Vec2 p) {
    if (token.size() != 3 || token[1] < '0' || token[1] > '9' || token[2] < '0' || token[2] > '9') return;
    const int kind = token[0] - 'a';
    const int number = (token[1] - '0') * 10 + (token[2] - '0');
    if (!giftUseful(*this, kind, number)) return;

    const int r = static_cast<int>(lrand48() % 9);
    Ptr<Sprite> box = Sprite::createWithFrameName("Gift.png");
    box->setPosition(p);
    addChild(box, 100, -((r + 1) * 1000 + kind * 100 + number));
    box->run(Sequence({MoveBy(0.3f, {0, 70}), MoveTo(0.6f, {p.x - 5, 50}), MoveBy(0.3f, {-5, 50}),
                       MoveBy(0.3f, {-5, -50}), Wait(0.1f), Call([this](Node* n) { createGift(n); })}));
}

// The box has landed: it opens.
void Game::createGift(Node* box) {
    ++recentGiftCount;
    const int code = -box->tag();
    const int kind = code / 100 % 10, number = code % 100;
    const Vec2 at = box->position();
    removeObject(box);

    if (kind == kKindD) {
        giftBoxPosition = at;
        giveSomeEquipMent(unlockGiftCode(number));
        return;
    }
    if (kind != kKindA) return;
    const Reward reward = rewardFor(number);
    if (reward.code < 0) return;  // used up since the box dropped: nothing left to give

    const int tag = recentGiftCount;
    Ptr<Sprite> popup = Sprite::createWithFile("giftBg.png");
    popup->setPosition(at);
    popup->setScale(0.01f);
    addChild(popup, kPopupZ, tag);

    Ptr<Sprite> hand = Sprite::create();
    hand->setPosition(365, 17);
    hand->run(Forever(PlayFrames(FrameList::fromNames({"TutorialHand1.png", "TutorialHand2.png"}, 0.3f))));
    popup->addChild(hand, 20);

    Ptr<Label> title = Label::create(dicText("GiftsPayTitleLabels", number - 6), 30);
    title->setColor({255, 0, 0});
    title->setPosition(300, 304);
    popup->addChild(title, 1);

    Ptr<Sprite> picture = Sprite::createWithFrameName(reward.picture);
    picture->setScale(reward.scale);
    picture->setPosition(300, 208);
    popup->addChild(picture, 1);

    char amount[16];
    std::snprintf(amount, sizeof amount, "%d", reward.amount);
    Ptr<Label> amountLabel = Label::create(amount, 30);
    amountLabel->setPosition(382, 176);
    popup->addChild(amountLabel, 2);

    Ptr<Label> about = Label::create(dicText("GamePayLabels", number - 6), 20, {520, 0});
    about->setColor({186, 54, 3});
    about->setPosition(300, 95);
    popup->addChild(about, 1);

    Ptr<ImageItem> claim = ImageItem::fromFrames("getGift.png", [this](Node* n) { createGiftStaff(n); });
    claim->setScale(0.63f);
    claim->setPosition(300, 49);
    claim->setTag(tag);
    Ptr<Menu> menu = Menu::create({claim});
    menu->setPosition(0, 0);
    popup->addChild(menu, 10);
    giftOverlays[tag] = reward.code * 1000 + number;

    popup->run(EaseSineInOut(Together({ScaleTo(0.5f, 0.65f), MoveTo(0.5f, {480, 320})})));
}

// A reward popup's claim button. The entry is forgotten and the menu switched off first, so
// a second press during the closing animation gives nothing.
void Game::createGiftStaff(Node* button) {
    const auto entry = giftOverlays.find(button->tag());
    if (entry == giftOverlays.end()) return;
    const int value = entry->second;
    giftOverlays.erase(entry);
    Node* menu = button->parent();
    if (auto* m = dynamic_cast<Menu*>(menu)) m->setEnabled(false);

    Sound::playEffect(2);
    const int item = value / 1000, number = value % 100;
    if (number == kAmmoGift && item >= 2 && item <= 6) {
        // The ammunition is added before the counter is redrawn, so it shows the new count.
        m_saveData.weaponStates[item - 1].ammo =
            saturatingAdd(m_saveData.weaponStates[item - 1].ammo, weaponRow(item - 1)[kClipSize]);
        refreshLabel(true, gunId(item - 1));  // the pulse also reloads the gun in hand
    } else if (number == kPropGift && item >= 1 && item <= 9) {
        m_saveData.propStates[item - 1].count = saturatingAdd(m_saveData.propStates[item - 1].count, 2);
        refreshLabel(true, kindOfItem(item - 1));
    } else if (number == kRepairGift) {
        if (House* house = mainHouse()) {
            house->health = std::min(house->maxHealth, house->health + house->maxHealth * 0.2f);
            const float fill = house->maxHealth > 0 ? House::kFullBar * house->health / house->maxHealth : 0;
            if (Node* bar = child(kHealthBarTag)) bar->run(ScaleTo(0.5f, fill, 1));
        }
    }
    GameData::save();

    if (Node* popup = menu ? menu->parent() : nullptr)
        popup->run(Sequence({EaseSineInOut(Together({ScaleTo(0.5f, 0.001f), MoveTo(0.5f, {1000, -20})})),
                             Call([this](Node* n) { removeObject(n); })}));
}
