/*
 * Gives the submachine gun its animations, magazine size and single-shot effects, leaving the
 * cycle to MagazineGun. Unlike the rifle, it does not skip the top-up when the rounds left exactly
 * equal one magazine.
 */
#include "SubMgun.h"

#include "GunIds.h"
#include "Sound.h"
#include "WeaponData.h"

using namespace engine;

Ptr<SubMgun> SubMgun::createWithSpriteFrameName(const std::string& frameName) {
    return createGun<SubMgun>(FrameCache::find(frameName), frameName, kSubMgunId);
}

void SubMgun::gunInit() {
    setAnchor({0.3f, 0});
    setPosition(200, 110);
    fireState = kReady;
    capacity = weapons[1][kClipSize];
    fillMagazine();
    fireAnimA = frames("submachinegun_Attack", {1}, 0.03f);
    fireAnimB = frames("submachinegun_Attack", {3}, 0.03f);
    fireAnimC = frames("submachinegun_Attack", {0}, 0.03f);
    swayAction = standbySway();
    standbyAnim = FrameList::fromNames({"submachinegun_Standby.png"}, 0.1f);
    reloadAnim = frames("submachinegun_Reload", {0, 1}, 0.3f);
    flashAnim = frames("submachinegun", {0, 1, 2}, 0.03f);
    standbyState(this);
}

// Strictly fewer than a magazine left: the top-up waits for an empty magazine.
bool SubMgun::skipsTopUp() const { return ammo() < capacity; }

// Each of the three stages is one 0.03 s frame, and each 4° turn lasts just as long, so kick and
// frames end together.
void SubMgun::shoot() {
    Sound::playEffect(7);
    runShot(4, 0.03f);
    showFlash({100, 72}, [this](Node* n) { removeEffect(n); });
}

