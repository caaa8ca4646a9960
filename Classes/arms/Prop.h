// Prop is one battle item on the field: it flies or falls to where the player let it go and
// then acts on the creatures around it (a blast, fire, ice, lightning, rain, gas), or turns
// into a road block or an oil barrel; the minefield's mines are props too. Each kind is a
// class of its own (Grenade, FireBomb, Freezer, OilBarrelItem, LightningItem, AcidRain,
// RoadBlockItem, GasCloud, Mine); this base holds what they share: the creation by kind,
// the two flights, the upgrade factors of the item's level and the leaving of the field.
//
// The battle keeps placed items in its item list and lets each act once per tick through
// update; the creatures read the fields below (which item froze, burned or gassed them, and
// since when) and test later whether the battle still lists the item.
#pragma once

#include <string>
#include <vector>

#include "Monster.h"
#include "Sprite.h"

class Battlefield;

class Prop : public engine::Sprite {
public:
    // The item of `kind` (ItemKinds.h) on `frameName`, set off from `start` towards `target`.
    // A missing picture is logged and leaves an empty sprite that still acts.
    static engine::Ptr<Prop> createWithSpriteFrameName(const std::string& frameName, int kind, engine::Vec2 start,
                                                       engine::Vec2 target);
    // An item without a picture of its own (the gas cloud), not yet set off.
    static engine::Ptr<Prop> create(int kind);
    const char* className() const override { return "Prop"; }

    // Sets the kind, clears the flags, scales to 0.75 and starts the kind's flight or effect.
    void propInit(int kind, engine::Vec2 start, engine::Vec2 target);
    // One tick of the item on the field.
    virtual void update() {}
    // The landing (a mine: its detonation).
    virtual void explode() {}
    // A fly carries the item off before it has acted: it goes without effect.
    void eaten();
    // Takes the item off the item list and the field; later calls do nothing.
    void removeProp();
    // Detaches `node` (an effect picture of the item), then removeProp.
    void removeSelf(engine::Node* node);
    // Leaving the field lets go of the creatures, which may hold this item.
    void onExit() override;
    // The first item of `kind` in the battle's item list, or null.
    static engine::Ptr<Prop> firstOfKind(Battlefield* game, int kind);
    // For a freezer: the seconds its ice still holds, its time less its age, never below 0.
    float iceLeft() const;

    int propKind = 0;                             // its kind (ItemKinds.h)
    int triggered = 0;                            // 1 once it has landed or a mine has fired; a fly takes only items at 0
    int createdAt = 0;                            // packed time the item started acting
    std::vector<engine::Ptr<Monster>> affected;   // creatures it is acting on

protected:
    // The kind's own start: its flight from `start` to `target`, or its effect.
    virtual void begin(engine::Vec2 start, engine::Vec2 target) { (void)start; (void)target; }
    // The battle this item lies in (its parent), or null.
    Battlefield* battle() const;
    // The item's table row, its upgrade level from the save record and its two factors.
    int item() const;
    int upgradeLevel() const;
    float damageFactor() const;
    float durationFactor() const;
    // The item's table power times its damage factor.
    float power() const;
    // Its position in the battle's item list, or −1.
    int indexInList() const;
    // Thrown on an arc to `target`, spinning when `spin`, scaling to `endScale`; then explode.
    void throwOnArc(engine::Vec2 start, engine::Vec2 target, bool spin, float endScale);
    // Dropped from the top of the screen onto `target`; then explode.
    void dropFromTop(engine::Vec2 target);
    // `attacked(amount, fire, −1)` on every live creature, in list order, whose box meets `area`.
    void hitCreaturesIn(const engine::Rect& area, float amount, int fire);

private:
    bool removed = false;
};
