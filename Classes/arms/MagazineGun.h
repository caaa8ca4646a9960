// MagazineGun is the cycle of the guns that fire from a magazine and reload it from the
// reserve in the save record: the rifle, the submachine gun and the flamethrower. A held
// finger keeps it firing shot after shot, paced only by the shot animation; an empty
// magazine reloads (0.6 s) and fires on; at rest the gun tops its magazine up when the
// reserve allows. When magazine and reserve are both empty the battle takes over.
#pragma once

#include "Weapon.h"

class MagazineGun : public Weapon {
public:
    void standbyState(engine::Node* sender) override;
    void fire() override;
    void reload(engine::Node* sender) override;
    void isFinishFire(engine::Node* sender) override;
    void setBulletNum(int count) override;
    void stopWEffect() override;

protected:
    // Rounds one shot spends.
    virtual int roundsPerShot() const { return 1; }
    // True when standby leaves the magazine as it is.
    virtual bool skipsTopUp() const = 0;
    // The shot itself: sound, animation, flash (the rounds are spent by fire).
    virtual void shoot() = 0;
    // Starts the standby top-up of the magazine.
    virtual void topUp();
    // The shot animation is over and the finger is up: back to standby after a pause.
    void restAfterShot();
    // The magazine takes what the reserve holds, up to its size.
    void fillMagazine();
};
