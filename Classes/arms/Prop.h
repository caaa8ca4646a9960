// Prop is one battle item lying on the field (a grenade, a freezer, a mine, ...). The battle
// keeps placed items in its item list and lets each act once per tick through update; the
// creatures read the fields below (which item froze, burned or gassed them, and since when).
// The item kinds themselves come with the battle items; until then no item is ever placed,
// so the item list stays empty.
#pragma once

#include <vector>

#include "Sprite.h"

class Monster;

class Prop : public engine::Sprite {
public:
    const char* className() const override { return "Prop"; }

    // One tick of the item on the field.
    virtual void update() = 0;

    int propKind = 0;                             // its kind (ItemKinds.h)
    int createdAt = 0;                            // packed time the item started acting
    int triggered = 0;                            // 1 once it has gone off; a fly takes only items at 0
    std::vector<engine::Ptr<Monster>> affected;   // creatures it is acting on
};
