/*
 * Treats the whole stock of arrows as the loaded magazine, with bulletNum following ammo(). A shot
 * moves fireState from ready to firing, isFinishFire() moves it to reloading and plays the re-arm,
 * and the end of that calls reload().
 */
#include "BowArrow.h"

#include "GunIds.h"
#include "Sound.h"
#include "WeaponData.h"

using namespace engine;

Ptr<BowArrow> BowArrow::createWithSpriteFrameName(const std::string& frameName) {
    return createGun<BowArrow>(FrameCache::find(frameName), frameName, kBowArrowId);
}

void BowArrow::gunInit() {
    setAnchor({0.3f, 0});
    setPosition(200, 110);
    fireState = kReady;
    bulletNum = ammo();
    capacity = weapons[4][kMaxAmmo];
    fireAnimA = frames("bow_Attack", {1}, 0.15f);
    fireAnimB = frames("bow_Attack", {3}, 0.15f);
    fireAnimC = frames("bow_Attack", {0}, 0.15f);
    swayAction = standbySway();
    standbyAnim = FrameList::fromNames({"bow_Standby.png"}, 0.1f);
    reloadAnim = frames("bow_Reload", {0, 1}, 0.3f);
    standbyState(this);
}

void BowArrow::fire() {
    if (fireState == kReady && bulletNum > 0) {
        stopCycle();
        Sound::playEffect(10);
        fireState = kFiring;
        runShot(7, 0.15f);
        launch();
        // Both counts drop together, so the refreshed display and the next re-arm start from the
        // same stock.
        bulletNum -= 1;
        ammo() -= 1;
        refreshDisplay();
        return;
    }
    // Re-arming, or the last shot still flying: nothing to do yet.
    if (fireState == kReloading || bulletNum > 0) return;
    // Only an empty bow gets here: after the last arrow no re-arm starts, so fireState is still
    // kFiring.
    handOver();
}

// Every arrow is followed by a re-arm; after the last one the bow stays as it is.
void BowArrow::isFinishFire(Node*) {
    if (bulletNum <= 0) return;
    fireState = kReloading;
    run(Sequence({PlayFrames(reloadAnim), Call([this](Node* n) { reload(n); })}));
}

void BowArrow::reload(Node*) {
    bulletNum = ammo();
    finishReload();
}

void BowArrow::standbyState(Node*) {
    // Clears the running actions first, so that a second sway never stacks on the first.
    stopAllActions();
    run(swayAction);
}

void BowArrow::setBulletNum(int) {}

void BowArrow::stopWEffect() {}
