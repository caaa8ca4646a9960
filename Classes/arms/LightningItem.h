// LightningItem is the item dropped from the top that shocks, for its duration, every
// creature that comes within 200 of it sideways and 300 up or down: a bolt runs from the
// item to each one, and the creature is hurt every 0.8 s and held while the item lasts.
// Tortoises, cans and the two bosses are never reached; a barrel gets a bolt but no shock.
#pragma once

#include <vector>

#include "Frame.h"
#include "Prop.h"

class LightningItem : public Prop {
public:
    const char* className() const override { return "LightningItem"; }
    void update() override;
    void explode() override;
    // The end of one bolt's animation: it plays again at its creature while that one is
    // still reached, else it goes.
    void eShock(engine::Node* bolt);
    // Lets go of every creature and bolt, then leaves the field.
    void removeSelfBattary();

    bool shocking = false;                         // true once it has landed
    std::vector<engine::Ptr<engine::Sprite>> bolts;  // one per entry of affected, same order

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;

private:
    engine::Ptr<engine::FrameList> boltAnim;
    void aim(engine::Sprite* bolt, const Monster* at) const;
    void dropGone();
    void reachNew();
};
