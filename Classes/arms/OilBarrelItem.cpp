/*
 * Throws the item without spin and, on landing, leaves a barrel of the item's upgrade level there
 * before removing itself.
 */
#include "OilBarrelItem.h"

#include "Battlefield.h"
#include "OilBarrel.h"

using namespace engine;

void OilBarrelItem::begin(Vec2 start, Vec2 target) { throwOnArc(start, target, false, 0.8f); }

void OilBarrelItem::explode() {
    triggered = 1;
    Ptr<Prop> keep(this);
    if (Battlefield* game = battle())
        if (Ptr<OilBarrel> barrel = OilBarrel::create(upgradeLevel())) game->addBarrel(barrel, position());
    removeProp();
}
