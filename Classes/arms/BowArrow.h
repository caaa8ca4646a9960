// BowArrow is the bow: every arrow the player owns (up to 16) is ready at once, there is no
// magazine. Each shot (0.45 s) is followed by a re-arm (0.6 s), so a held finger looses an
// arrow about every 1.05 s. The arrow flies on to the right edge and hits every creature on
// its way once. After the last arrow the bow stays still; the next touch hands over to the
// battle.
#pragma once

#include "Weapon.h"

class BowArrow : public Weapon {
public:
    static engine::Ptr<BowArrow> createWithSpriteFrameName(const std::string& frameName);
    const char* className() const override { return "BowArrow"; }

    void gunInit() override;
    void standbyState(engine::Node* sender) override;
    void fire() override;
    void reload(engine::Node* sender) override;
    void isFinishFire(engine::Node* sender) override;
    void setBulletNum(int count) override;
    void stopWEffect() override;
};
