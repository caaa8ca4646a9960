/*
 * Drops a picture onto the target and, on landing, puts a house in its place.
 */
#include "RoadBlockItem.h"

#include "Battlefield.h"
#include "House.h"
#include "ItemKinds.h"

using namespace engine;

void RoadBlockItem::begin(Vec2, Vec2 target) {
    setFrameName("roadBlock0.png");
    dropFromTop(target);
}

void RoadBlockItem::explode() {
    triggered = 1;
    // Leaving the parent may release the last other reference, so this one keeps the item alive
    // until the method returns.
    Ptr<Prop> keep(this);
    Battlefield* game = battle();
    Ptr<House> block = House::createWithSpriteFrameName("roadBlock0.png");
    if (!block) block = House::createEmpty();
    block->houseInit(kRoadBlockKind, this);
    block->setPosition(position());
    if (game) game->addHouse(block);
    // The item was never listed: it only leaves the field.
    removeFromParent();
}
