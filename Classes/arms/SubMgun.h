// SubMgun is the submachine gun: the rifle's cycle with a magazine of 32 and two rounds a
// shot (every way of adding ammunition adds multiples of 32, so its counts stay even). A
// held finger fires about every 0.09 s. At rest it tops up unless fewer than 32 remain.
#pragma once

#include "MagazineGun.h"

class SubMgun : public MagazineGun {
public:
    static engine::Ptr<SubMgun> createWithSpriteFrameName(const std::string& frameName);
    const char* className() const override { return "SubMgun"; }

    void gunInit() override;

protected:
    int roundsPerShot() const override { return 2; }
    bool skipsTopUp() const override;
    void shoot() override;
};
