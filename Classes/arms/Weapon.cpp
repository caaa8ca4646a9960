/*
 * Builds the gun for a weapon id and supplies the steps from which the gun classes make their
 * cycle. A shot played by runShot ends in the class's isFinishFire, and backToStandby ends in its
 * standbyState, so control returns to the subclass after each stage. These steps play the
 * animations that gunInit stored, so it has to run first. The battle is looked up through the
 * parent on each call; without one, no bullet is launched and nothing is reported.
 */
#include "Weapon.h"

#include "Assert.h"
#include "Battlefield.h"
#include "BowArrow.h"
#include "Bullet.h"
#include "Firegun.h"
#include "GunIds.h"
#include "Machinegun.h"
#include "Rifle.h"
#include "SaveRecord.h"
#include "Shotgun.h"
#include "Sound.h"
#include "SubMgun.h"
#include "WeaponData.h"

using namespace engine;

std::string Weapon::standbyFrame(int weaponId) {
    static const char* const frames[6] = {"shotgun_Standby.png", "submachinegun_Standby.png", "rifle_Standby.png",
                                          "firegun_Standby.png", "bow_Standby.png",          "machinegun_Standby.png"};
    // The table follows the order of the ids, counted from kShotgunId; an id outside its six
    // entries gives an empty name.
    int w = weaponId - kShotgunId;
    return w >= 0 && w < 6 ? frames[w] : "";
}

Ptr<Weapon> Weapon::createForId(int weaponId) {
    const std::string frame = standbyFrame(weaponId);
    switch (weaponId) {
        case kShotgunId: return Shotgun::createWithSpriteFrameName(frame);
        case kSubMgunId: return SubMgun::createWithSpriteFrameName(frame);
        case kRifleId: return Rifle::createWithSpriteFrameName(frame);
        case kFiregunId: return Firegun::createWithSpriteFrameName(frame);
        case kBowArrowId: return BowArrow::createWithSpriteFrameName(frame);
        case kMachinegunId: return Machinegun::createWithSpriteFrameName(frame);
        default: log("Invalid weapon id: %d", weaponId); return nullptr;
    }
}

// gunInit still runs, so a blank gun has its counts and its cycle; an unknown id gives null.
Ptr<Weapon> Weapon::createBlank(int weaponId) {
    switch (weaponId) {
        case kShotgunId: return createBlankGun<Shotgun>(weaponId);
        case kSubMgunId: return createBlankGun<SubMgun>(weaponId);
        case kRifleId: return createBlankGun<Rifle>(weaponId);
        case kFiregunId: return createBlankGun<Firegun>(weaponId);
        case kBowArrowId: return createBlankGun<BowArrow>(weaponId);
        case kMachinegunId: return createBlankGun<Machinegun>(weaponId);
        default: return nullptr;
    }
}

Battlefield* Weapon::battle() const { return Battlefield::holding(parent()); }

// Returns a reference, so assigning to it changes the save record itself. It needs weaponId_,
// which is why the create functions set that before gunInit.
int& Weapon::ammo() const {
    MG_ASSERT(isGunId(weaponId_));
    return m_saveData.weaponStates[gunOfId(weaponId_)].ammo;
}

bool Weapon::fingerDown() const {
    Battlefield* g = battle();
    return g && g->fingerOnField();
}

bool Weapon::heldOnField() const {
    Battlefield* g = battle();
    return g && g->fingerOnField() && g->aimPoint().x >= 280;
}

// This also drops a pending isFinishFire or reload call, so the caller must start a new sequence
// that brings fireState on.
void Weapon::stopCycle() {
    stopAllActions();
    unscheduleAll();
}

void Weapon::launch() {
    Battlefield* g = battle();
    if (!g) return;
    // A shot aimed at the house side makes no bullet; the round is spent all the same.
    Ptr<Bullet> b = Bullet::create(weaponId_, g);
    if (!b) return;
    g->addBullet(b);
}

void Weapon::refreshDisplay() {
    if (Battlefield* g = battle()) g->bulletF();
}

void Weapon::handOver() {
    if (Battlefield* g = battle()) g->gunRanDry();
}

void Weapon::runShot(float turn, float turnTime) {
    std::vector<Ptr<Action>> steps{PlayFrames(fireAnimA)};
    if (turn != 0) {
        // The turns are relative and cancel out only if both finish. A stage lasts as long as the
        // longer of its frames and its turn: the shotgun's last has 0.1 s of frames but a 0.2 s
        // turn, so it takes 0.2 s.
        steps.push_back(Together({PlayFrames(fireAnimB), RotateBy(turnTime, -turn)}));
        steps.push_back(Together({PlayFrames(fireAnimC), RotateBy(turnTime, turn)}));
    } else {
        steps.push_back(PlayFrames(fireAnimB));
        steps.push_back(PlayFrames(fireAnimC));
    }
    steps.push_back(Call([this](Node* n) { isFinishFire(n); }));
    run(Sequence(std::move(steps)));
}

// The flash is a child of the gun, so `at` is in the gun's coordinates and the flash turns with
// the kick.
void Weapon::showFlash(Vec2 at, CallFn done) {
    Ptr<Sprite> flash = Sprite::create();
    flash->setPosition(at);
    addChild(flash);
    flash->run(Sequence({PlayFrames(flashAnim), Call(std::move(done))}));
}

void Weapon::removeEffect(Node* node) { node->removeFromParent(); }

Ptr<FrameList> Weapon::frames(const char* stem, std::initializer_list<int> numbers, float delay) {
    return FrameList::numbered(stem, numbers, delay);
}

// 5° in 0.3 s and 10° in 0.6 s are the same speed, and the 1.2 s round ends at the angle where the
// next begins.
Ptr<Action> Weapon::standbySway() {
    return Forever(Sequence({RotateTo(0.3f, 5), RotateTo(0.6f, -5), RotateTo(0.3f, 0)}));
}

// fireState is left alone here, so the caller sets it first; a gun already ready can fire during
// the wait.
void Weapon::backToStandby(float wait) {
    std::vector<ActionPtr> steps;
    if (wait > 0) steps.push_back(Wait(wait));
    steps.push_back(PlayFrames(standbyAnim));
    steps.push_back(Call([this](Node* n) { standbyState(n); }));
    run(Sequence(std::move(steps)));
}

// Handle 0 counts as a real sound, and the test comes before the cast because a negative number
// would become a huge unsigned one.
void Weapon::stopLoop(int handle) {
    if (handle >= 0) Sound::stopEffect(static_cast<unsigned>(handle));
}

// bulletNum must already hold the new load, since the display is redrawn and the next shot may
// start from here.
void Weapon::finishReload() {
    Sound::playEffect(14);
    refreshDisplay();
    fireState = kReady;
    stopAllActions();
    if (heldOnField()) {
        fire();
        return;
    }
    backToStandby(0);
}
