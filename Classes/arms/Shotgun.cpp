/*
 * Runs the shotgun's cycle, in which firing and loading share one tube. A shot ends in
 * isFinishFire and a loaded shell in reload; both fire again while the finger is held, and
 * otherwise lead back to standbyState, which loads shell by shell until the tube is full. Every
 * change of bulletNum by a shot or a reload is passed on to the battle's own count.
 */
#include "Shotgun.h"

#include <algorithm>

#include "Battlefield.h"
#include "GunIds.h"
#include "Sound.h"
#include "WeaponData.h"
#include "Saturating.h"

using namespace engine;

Ptr<Shotgun> Shotgun::createWithSpriteFrameName(const std::string& frameName) {
    return createGun<Shotgun>(FrameCache::find(frameName), frameName, kShotgunId);
}

void Shotgun::gunInit() {
    setAnchor({0.3f, 0});
    setPosition(205, 110);
    fireState = kReady;
    // Unknown until the battle hands over the shells it kept (setBulletNum).
    bulletNum = -1;
    // Here the save record's ammunition is a size, not a stock, so firing never lowers it.
    capacity = ammo();
    fireAnimA = frames("shotgun_Attack", {1}, 0.1f);
    fireAnimB = frames("shotgun_Attack", {2, 3}, 0.1f);
    fireAnimC = frames("shotgun_Attack", {0}, 0.1f);
    swayAction = standbySway();
    standbyAnim = FrameList::fromNames({"shotgun_Standby.png"}, 0.2f);
    reloadAnim = frames("shotgun_Reload", {0, 1}, 0.3f);
    flashAnim = frames("shotgunEffect", {0, 1}, 0.1f);
    standbyState(this);
}

void Shotgun::fire() {
    if (fireState == kFiring) return;
    if (bulletNum <= 0) {
        // An empty tube loads, unless a shell is already on its way in.
        if (fireState != kReloading) standbyState(this);
        return;
    }
    // Firing during a load is allowed while shells remain; this drops the pending reload call, so
    // the half-loaded shell is not counted.
    stopCycle();
    fireState = kFiring;
    Sound::playEffect(6);
    runShot(12, 0.2f);
    showFlash({128, 62}, [this](Node* n) { removeEffect(n); });
    launch();
    bulletNum -= 1;
    if (Battlefield* g = battle()) g->setLoadedShells(g->loadedShells() - 1);
    refreshDisplay();
}

void Shotgun::isFinishFire(Node*) {
    fireState = kReady;
    if (heldOnField()) {
        fire();
        return;
    }
    backToStandby(0.1f);
}

// One shell goes in; the tube never holds more than its size.
void Shotgun::reload(Node*) {
    bulletNum = std::min(saturatingAdd(bulletNum, 1), ammo());
    Sound::playEffect(14);
    if (Battlefield* g = battle()) g->setLoadedShells(bulletNum);
    refreshDisplay();
    fireState = kReady;
    if (heldOnField()) {
        fire();
        return;
    }
    standbyState(this);
}

void Shotgun::standbyState(Node*) {
    stopAllActions();
    if (bulletNum >= capacity) {
        run(swayAction);
        return;
    }
    // The load turns the gun upright within 0.3 s, undoing any tilt a stopped sway left, and the
    // shell counts only after both 0.3 s frames.
    fireState = kReloading;
    run(Sequence({Together({RotateTo(0.3f, 0), PlayFrames(reloadAnim)}), Call([this](Node* n) { reload(n); })}));
}

void Shotgun::setBulletNum(int count) { bulletNum = count; }

void Shotgun::stopWEffect() {}

