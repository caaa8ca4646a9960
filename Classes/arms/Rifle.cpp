/*
 * Gives the rifle its animations, its magazine size and its picture and sound for one shot, while
 * the MagazineGun base calls skipsTopUp and shoot.
 */
#include "Rifle.h"

#include "GunIds.h"
#include "Sound.h"
#include "WeaponData.h"

using namespace engine;

Ptr<Rifle> Rifle::createWithSpriteFrameName(const std::string& frameName) {
    return createGun<Rifle>(FrameCache::find(frameName), frameName, kRifleId);
}

void Rifle::gunInit() {
    setAnchor({0.3f, 0});
    setPosition(200, 110);
    fireState = kReady;
    capacity = weapons[2][kClipSize];
    fillMagazine();
    fireAnimA = frames("rifle_Attack", {0}, 0.01f);
    fireAnimB = frames("rifle_Attack", {1, 2}, 0.01f);
    fireAnimC = frames("rifle_Attack", {3}, 0.01f);
    swayAction = standbySway();
    standbyAnim = FrameList::fromNames({"rifle_Standby.png"}, 0.1f);
    reloadAnim = frames("rifle_Reload", {0, 1}, 0.3f);
    flashAnim = frames("rifleEffect", {0, 1, 2}, 0.01f);
    standbyState(this);
}

// The magazine already holds everything there is.
bool Rifle::skipsTopUp() const { return ammo() <= capacity; }

// The stages take 0.01, 0.02 and 0.01 s; the 5° kick is over in 0.01 s, before the two middle
// frames have both played.
void Rifle::shoot() {
    Sound::playEffect(7);
    runShot(5, 0.01f);
    showFlash({110, 80}, [this](Node* n) { removeEffect(n); });
}

