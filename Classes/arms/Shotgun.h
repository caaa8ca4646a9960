// Shotgun is the starting gun and never runs dry. Its ammunition in the save record is the
// size of its tube (6 to 12 shells); the shells loaded now are kept by the battle in
// shotgunCapacity, so the tube keeps its load when the player switches guns and back. A shot
// takes 0.5 s; at rest, and whenever the tube is empty, it loads one shell per 0.6 s.
#pragma once

#include "Weapon.h"

class Shotgun : public Weapon {
public:
    static engine::Ptr<Shotgun> createWithSpriteFrameName(const std::string& frameName);
    const char* className() const override { return "Shotgun"; }

    void gunInit() override;
    void standbyState(engine::Node* sender) override;
    void fire() override;
    void reload(engine::Node* sender) override;
    void isFinishFire(engine::Node* sender) override;
    void setBulletNum(int count) override;
    void stopWEffect() override;
};
