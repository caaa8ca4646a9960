/*
 * Fires in a loop of short shots that lasts as long as the gun is held. fire starts a shot and
 * spends its rounds; isFinishFire then either books the next fire or swaps the rattle for the
 * run-down sound and returns to standby. bulletNum follows ammo() and both are lowered together,
 * so there is no separate magazine to fill. fireState guards the cycle: a new shot starts only
 * when it is not kFiring.
 */
#include "Machinegun.h"

#include <algorithm>

#include "GunIds.h"
#include "Sound.h"
#include "WeaponData.h"

using namespace engine;

namespace {
constexpr int kRoundsPerShot = 3;
}  // namespace

Ptr<Machinegun> Machinegun::createWithSpriteFrameName(const std::string& frameName) {
    return createGun<Machinegun>(FrameCache::find(frameName), frameName, kMachinegunId);
}

void Machinegun::gunInit() {
    setAnchor({0.3f, 0});
    setPosition(200, 110);
    fireState = kReady;
    bulletNum = ammo();
    capacity = weapons[5][kMaxAmmo];
    loopSound = stopSound = -1;
    fireAnimA = frames("machinegun_Attack", {1}, 0.015f);
    fireAnimB = frames("machinegun_Attack", {2}, 0.015f);
    fireAnimC = frames("machinegun_Attack", {3}, 0.015f);
    swayAction = standbySway();
    standbyAnim = FrameList::fromNames({"machinegun_Standby.png"}, 0.1f);
    flashAnim = frames("machinegunEffect", {0, 1}, 0.015f);
    // Comes last because standby runs swayAction, which has to be set by then.
    standbyState(this);
}

void Machinegun::fire() {
    stopLoop(stopSound);
    if (fireState != kFiring && fingerDown()) {
        // One or two rounds are enough for a full shot; only an empty count goes to runDry.
        if (bulletNum < 1) {
            runDry();
            return;
        }
        stopCycle();
        fireState = kFiring;
        runShot(3, 0.01f);
        showFlash({122, 42}, [this](Node* n) { removeEffect(n); });
        launch();
        // The last shot may want more than is left; the counts stop at 0 so none is saved
        // below it.
        bulletNum = std::max(0, bulletNum - kRoundsPerShot);
        ammo() = std::max(0, ammo() - kRoundsPerShot);
        refreshDisplay();
        loopSound = static_cast<int>(Sound::playEffect(11));
        return;
    }
    // Reached when a shot is still running or no finger is down. With rounds left nothing happens
    // here, and the running shot goes on.
    if (fireState == kFiring && bulletNum <= 0) runDry();
}

void Machinegun::runDry() {
    // Both counts are cleared before the display is refreshed, so that it shows 0 by the time the
    // gun is handed over.
    bulletNum = 0;
    ammo() = 0;
    refreshDisplay();
    handOver();
}

void Machinegun::isFinishFire(Node*) {
    if (heldOnField()) {
        // Has to be set before the booked call, since fire starts nothing while the state is
        // kFiring.
        fireState = kReady;
        scheduleOnce("fire", [this](float) { fire(); }, 0.01f);
        return;
    }
    stopLoop(loopSound);
    stopSound = static_cast<int>(Sound::playEffect(12));
    fireState = kReady;
    backToStandby(0.1f);
}

// The gun never reloads by itself; the battle calls this after adding ammunition.
void Machinegun::reload(Node*) {
    bulletNum = ammo();
    Sound::playEffect(14);
    refreshDisplay();
    fireState = kReady;
    if (heldOnField()) {
        fire();
        return;
    }
    backToStandby(0);
}

void Machinegun::standbyState(Node*) {
    stopCycle();
    run(swayAction);
}

void Machinegun::setBulletNum(int) {}

void Machinegun::stopWEffect() {
    // The running shot is cut off here, so the state is put back by hand instead of waiting for
    // isFinishFire.
    stopAllActions();
    fireState = kReady;
    backToStandby(0.01f);
    stopLoop(loopSound);
    stopSound = static_cast<int>(Sound::playEffect(12));
}

