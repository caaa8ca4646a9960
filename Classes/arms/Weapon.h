// Weapon is the base of the six guns. A gun is a picture at the lower left of the field that
// runs one cycle — ready, firing, reloading — paced by its animations, spends ammunition
// from the save record and launches a Bullet for every shot. The battle reads bulletNum,
// capacity and fireState of whichever gun is in hand, and calls the seven operations below;
// each gun class defines all of them. The gun finds the battle as its parent.
#pragma once

#include <string>

#include "Actions.h"
#include "Frame.h"
#include "Log.h"
#include "Sprite.h"

class Battlefield;

class Weapon : public engine::Sprite {
public:
    int bulletNum = 0;  // rounds ready to fire now
    int capacity = 0;   // the most bulletNum can hold
    int fireState = 0;  // 0 ready, 1 firing, 2 reloading

    static constexpr int kReady = 0;
    static constexpr int kFiring = 1;
    static constexpr int kReloading = 2;

    // The gun for a weapon id (kShotgunId..kMachinegunId) on its standby frame, or null when its frame
    // is missing.
    static engine::Ptr<Weapon> createForId(int weaponId);
    // The same gun without a picture, for a battle whose gun frames are missing.
    static engine::Ptr<Weapon> createBlank(int weaponId);
    // The standby frame of a weapon id.
    static std::string standbyFrame(int weaponId);
    int weaponId() const { return weaponId_; }

    // The arguments of the callbacks are the node that finished an action; they are unused.
    virtual void gunInit() = 0;
    virtual void standbyState(engine::Node* sender) = 0;
    virtual void fire() = 0;
    virtual void reload(engine::Node* sender) = 0;
    virtual void isFinishFire(engine::Node* sender) = 0;
    virtual void setBulletNum(int count) = 0;
    virtual void stopWEffect() = 0;

protected:
    // Stops a looping effect started by the gun (a handle below 0 is none).
    static void stopLoop(int handle);
    // The end of a reload: the click, the display, ready again; fires on at once while the
    // finger is held on the field, otherwise back to stand-by.
    void finishReload();
    // After `wait` seconds (none when 0) the stand-by frames play, then `standbyState`.
    void backToStandby(float wait);
    // Makes a gun of class G on `frame` and runs its gunInit; null (logged) without a frame.
    template <class G>
    static engine::Ptr<G> createGun(engine::Frame* frame, const std::string& name, int weaponId);

    template <class G>
    static engine::Ptr<G> createBlankGun(int weaponId);

    Battlefield* battle() const;
    // The gun's ammunition in the save record.
    int& ammo() const;
    // A finger is down on the battlefield.
    bool fingerDown() const;
    // A finger is down and aims at x ≥ 280: the automatic repeat goes on.
    bool heldOnField() const;
    // Stops the cycle: every action and every timer of the gun.
    void stopCycle();
    // The gun's Bullet aimed at the battle's aim point; the battle takes it into its list.
    void launch();
    // Redraws the magazine display.
    void refreshDisplay();
    // Nothing left to fire: the battle takes over.
    void handOver();

    // The shot: fireAnimA, fireAnimB turning by −turn, fireAnimC turning back, isFinishFire.
    void runShot(float turn, float turnTime);
    // The muzzle flash at `at` in the gun, ending in `done` (usually removeEffect).
    void showFlash(engine::Vec2 at, engine::CallFn done);
    // Takes a finished muzzle flash away.
    void removeEffect(engine::Node* node);
    // Builds the animation of frames named stem + i + ".png" for the given numbers.
    static engine::Ptr<engine::FrameList> frames(const char* stem, std::initializer_list<int> numbers, float delay);
    // The standby sway every gun shares: to 5°, to −5°, back to 0°, forever.
    static engine::Ptr<engine::Action> standbySway();

    // Animations kept for the gun's life.
    engine::Ptr<engine::Action> swayAction;
    engine::Ptr<engine::FrameList> standbyAnim;
    engine::Ptr<engine::FrameList> fireAnimA, fireAnimB, fireAnimC;
    engine::Ptr<engine::FrameList> reloadAnim;
    engine::Ptr<engine::FrameList> flashAnim;

    int weaponId_ = 0;
};

template <class G>
engine::Ptr<G> Weapon::createGun(engine::Frame* frame, const std::string& name, int weaponId) {
    if (!frame) {
        engine::log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    engine::Ptr<G> gun = engine::make<G>();
    gun->setFrame(engine::Ptr<engine::Frame>(frame));
    gun->weaponId_ = weaponId;
    gun->gunInit();
    return gun;
}

template <class G>
engine::Ptr<G> Weapon::createBlankGun(int weaponId) {
    engine::Ptr<G> gun = engine::make<G>();
    gun->weaponId_ = weaponId;
    gun->gunInit();
    return gun;
}
