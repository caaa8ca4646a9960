// The magazine display of the gun in hand at the top of the field: one icon per round (full
// or spent), the flamethrower's gauge, and the spare magazines left in reserve.
#include <algorithm>
#include <cstdio>
#include <string>

#include "BattleTags.h"
#include "Game.h"
#include "GunIds.h"
#include "Label.h"
#include "SaveRecord.h"
#include "Sprite.h"
#include "Weapon.h"
#include "WeaponData.h"
#include "Saturating.h"

using namespace engine;

namespace {

constexpr float kRow = 545;

// How each gun draws its magazine: icons, their spacing and pictures, the spare label.
struct MagazineLook {
    int icons;       // -1: one per shell of the tube; 0: the flamethrower's gauge
    float firstX;    // x of icon 0 (for the tube: 450, shifted left by 14 per shell)
    float step;
    int full, empty;   // n of "WeaponShells" + n + ".png"
    int roundsPerIcon; // the machine gun shows 25 rounds per icon
    float spareX;      // 0: no spare label
    int perMagazine;
};

const MagazineLook& lookOf(int weaponId) {
    static const MagazineLook looks[6] = {
        {-1, 450, 14, 6, 5, 1, 0, 0},      // shotgun
        {32, 140, 10, 4, 3, 1, 488, 32},   // submachine gun
        {30, 160, 10, 4, 3, 1, 470, 30},   // rifle
        {0, 460, 0, 0, 0, 1, 475, 50},     // flamethrower
        {16, 204, 16, 2, 1, 1, 0, 0},      // bow
        {40, 80, 10, 4, 3, 25, 0, 0},      // machine gun
    };
    const int w = weaponId - kShotgunId;
    return looks[w >= 0 && w < 6 ? w : 0];
}

std::string shell(int n) { return numberedName("WeaponShells", n); }

int ammoOf(int weaponId) {
    const int w = weaponId - kShotgunId;
    return w >= 0 && w < 6 ? m_saveData.weaponStates[w].ammo : 0;
}

}  // namespace

void Game::bulletEquip() {
    for (int tag = kMagazineFirstTag; tag <= kMagazineLastTag; ++tag) removeChildByTag(tag);
    removeChildByTag(kMagazineSpareTag);
    if (!gun) return;
    const MagazineLook& look = lookOf(currentWeaponId);
    if (look.icons == 0) {
        Ptr<Sprite> back = Sprite::createWithFrameName("bg.png");
        back->setAnchor({1, 0.5f});
        back->setPosition(look.firstX, kRow);
        addChild(back, 10, kMagazineFirstTag);
        Ptr<Sprite> fill = Sprite::createWithFrameName("bg1.png");
        fill->setAnchor({1, 0.5f});
        fill->setPosition(look.firstX, kRow);
        addChild(fill, 11, kMagazineFirstTag + 1);
    } else {
        // The tube shows one icon per shell it holds, centred on 450 − 7 × its size.
        const bool tube = look.icons < 0;
        const int icons = tube ? std::min(m_saveData.weaponStates[0].ammo, kMagazineLastTag - kMagazineFirstTag + 1) : look.icons;
        const float firstX = tube ? look.firstX - look.step * static_cast<float>(gun->capacity) : look.firstX;
        for (int i = 0; i < icons; ++i) {
            Ptr<Sprite> icon = Sprite::createWithFrameName(shell(look.full));
            icon->setPosition(firstX + look.step * static_cast<float>(i), kRow);
            addChild(icon, 10, kMagazineFirstTag + i);
        }
    }
    if (look.spareX > 0) {
        Ptr<Label> spare = Label::create("x0", 25);
        spare->setPosition(look.spareX, kRow);
        addChild(spare, 10, kMagazineSpareTag);
    }
    bulletF();
}

void Game::bulletF() {
    if (!gun) return;
    const MagazineLook& look = lookOf(currentWeaponId);
    const int loaded = gun->bulletNum;
    const int capacity = gun->capacity;
    if (look.icons == 0) {
        if (Node* fill = child(kMagazineFirstTag + 1))
            fill->setScaleX(capacity > 0 ? static_cast<float>(loaded) / static_cast<float>(capacity) : 0);
    } else {
        const int spent = (capacity - loaded) / look.roundsPerIcon;
        const std::string full = shell(look.full);
        const std::string empty = shell(look.empty);
        for (int i = 0; i <= kMagazineLastTag - kMagazineFirstTag; ++i) {
            auto* icon = dynamic_cast<Sprite*>(child(kMagazineFirstTag + i));
            if (!icon) break;
            icon->setFrameName(i < spent ? empty : full);
        }
    }
    if (look.spareX > 0) {
        if (auto* spare = dynamic_cast<Label*>(child(kMagazineSpareTag))) {
            const int ammo = ammoOf(currentWeaponId);
            const int magazines = ammo > 0 ? saturatingAdd(ammo, look.perMagazine - 1) / look.perMagazine : 0;
            char text[24];
            std::snprintf(text, sizeof(text), "x%d", magazines);
            spare->setText(text);
        }
    }
}
