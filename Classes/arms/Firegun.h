// Firegun is the flamethrower: the rifle's cycle with a magazine of 50 and no kick or flash.
// A held finger sends a burst of five fireballs about every 0.03 s, each burning what it
// touches. The burning roar (sound 8) starts with every shot and is stopped when the finger
// lets go; the hiss (sound 9) ends each cycle. Before a standby top-up the gun wobbles.
#pragma once

#include "MagazineGun.h"

class Firegun : public MagazineGun {
public:
    static engine::Ptr<Firegun> createWithSpriteFrameName(const std::string& frameName);
    const char* className() const override { return "Firegun"; }

    void gunInit() override;
    void fire() override;
    void isFinishFire(engine::Node* sender) override;
    void stopWEffect() override;

    int loopSound = -1;  // the last roar started
    int stopSound = -1;  // the last hiss started

protected:
    bool skipsTopUp() const override;
    void shoot() override;
    void topUp() override;
};
