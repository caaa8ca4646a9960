/*
 * Adds sound and a wobble to the magazine gun's cycle: fire() leads to shoot(), and isFinishFire()
 * either fires again or comes to rest. The two sound handles carry over between these calls so
 * that each sound can be cut later.
 */
#include "Firegun.h"

#include "GunIds.h"
#include "Sound.h"
#include "WeaponData.h"

using namespace engine;

Ptr<Firegun> Firegun::createWithSpriteFrameName(const std::string& frameName) {
    return createGun<Firegun>(FrameCache::find(frameName), frameName, kFiregunId);
}

void Firegun::gunInit() {
    setAnchor({0.3f, 0});
    setPosition(200, 110);
    fireState = kReady;
    capacity = weapons[3][kClipSize];
    fillMagazine();
    fireAnimA = frames("firegun_Attack", {0}, 0.01f);
    fireAnimB = frames("firegun_Attack", {1}, 0.01f);
    fireAnimC = frames("firegun_Attack", {0}, 0.01f);
    swayAction = standbySway();
    standbyAnim = FrameList::fromNames({"firegun_Standby.png"}, 0.1f);
    reloadAnim = frames("firegun_Reload", {0, 1}, 0.3f);
    standbyState(this);
}

// True once the whole remaining stock is no more than one magazine.
bool Firegun::skipsTopUp() const { return ammo() <= capacity; }

void Firegun::fire() {
    // Cuts the hiss of the last release before a new roar starts.
    stopLoop(stopSound);
    MagazineGun::fire();
}

void Firegun::shoot() {
    loopSound = static_cast<int>(Sound::playEffect(8));
    runShot(0, 0);
}

void Firegun::isFinishFire(Node*) {
    Sound::playEffect(9);
    if (heldOnField()) {
        fireState = kReady;
        fire();
        return;
    }
    stopLoop(loopSound);
    stopSound = static_cast<int>(Sound::playEffect(9));
    fireState = kReady;
    restAfterShot();
}

void Firegun::stopWEffect() {
    // Must come before backToStandby(), or it would cancel what that starts.
    stopAllActions();
    fireState = kReady;
    backToStandby(0.01f);
    stopLoop(loopSound);
}

void Firegun::topUp() {
    fireState = kReloading;
    // The wobble takes 0.6 s and ends upright, so the reload pictures play on a level gun.
    run(Sequence({RotateTo(0.15f, 3), RotateTo(0.3f, -3), RotateTo(0.15f, 0), PlayFrames(reloadAnim),
                  Call([this](Node* n) { reload(n); })}));
}
