// Rifle is the gun every other one is told against: a magazine of 30 from the reserve, one
// round a shot, a shot of four quick frames with a small kick and a muzzle flash, so a held
// finger fires about every 0.04 s. At rest it tops the magazine up when more than 30 rounds
// remain in all.
#pragma once

#include "MagazineGun.h"

class Rifle : public MagazineGun {
public:
    static engine::Ptr<Rifle> createWithSpriteFrameName(const std::string& frameName);
    const char* className() const override { return "Rifle"; }

    void gunInit() override;

protected:
    bool skipsTopUp() const override;
    void shoot() override;
};
