#include "MagazineGun.h"

#include <algorithm>

#include "Sound.h"

using namespace engine;

void MagazineGun::fillMagazine() { bulletNum = std::min(ammo(), capacity); }

void MagazineGun::fire() {
    if (fireState == kFiring) {
        // The shot animation runs; rounds left wait for its end.
        if (bulletNum > 0 || ammo() > 0) return;
    } else if (bulletNum > 0) {
        stopCycle();
        fireState = kFiring;
        shoot();
        launch();
        // An odd count left in an old save never goes below zero.
        bulletNum = std::max(0, bulletNum - roundsPerShot());
        ammo() = std::max(0, ammo() - roundsPerShot());
        refreshDisplay();
        return;
    } else if (ammo() > 0) {
        // An empty magazine: a reload already under way finishes, otherwise one starts.
        if (fireState == kReloading) return;
        fireState = kReloading;
        run(Sequence({PlayFrames(reloadAnim), Call([this](Node* n) { reload(n); })}));
        return;
    }
    handOver();
}

void MagazineGun::isFinishFire(Node*) {
    fireState = kReady;
    if (heldOnField()) {
        fire();
        return;
    }
    restAfterShot();
}

void MagazineGun::restAfterShot() {
    backToStandby(0.1f);
}

void MagazineGun::reload(Node*) {
    fillMagazine();
    finishReload();
}

void MagazineGun::standbyState(Node*) {
    stopAllActions();
    if (bulletNum >= capacity || skipsTopUp()) {
        run(swayAction);
        return;
    }
    topUp();
}

void MagazineGun::topUp() {
    fireState = kReloading;
    run(Sequence({PlayFrames(reloadAnim), Call([this](Node* n) { reload(n); })}));
}

void MagazineGun::setBulletNum(int) {}

void MagazineGun::stopWEffect() {}
