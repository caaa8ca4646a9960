// Machinegun is the heavy gun: all its ammunition (up to 1000) is ready, there is no
// magazine and no reload of its own; each shot spends three rounds and sends three bullets.
// It fires only while a finger is down, about every 0.045 s plus a 0.01 s pause. The rattle
// (sound 11) starts with every shot, the run-down (sound 12) plays when it stops. The last
// shot may ask for more rounds than are left; the count then stops at 0.
#pragma once

#include "Weapon.h"

class Machinegun : public Weapon {
public:
    static engine::Ptr<Machinegun> createWithSpriteFrameName(const std::string& frameName);
    const char* className() const override { return "Machinegun"; }

    void gunInit() override;
    void standbyState(engine::Node* sender) override;
    void fire() override;
    void reload(engine::Node* sender) override;
    void isFinishFire(engine::Node* sender) override;
    void setBulletNum(int count) override;
    void stopWEffect() override;

    int loopSound = -1;  // the last rattle started
    int stopSound = -1;  // the last run-down started

private:
    // Nothing left: both counts read 0 and the battle takes over.
    void runDry();
};
