// The owned defences placed around the main house at the start of a battle.
#include <algorithm>
#include <cstdlib>

#include "Battlefield.h"
#include "DefenseData.h"
#include "House.h"
#include "ItemKinds.h"
#include "Prop.h"
#include "SaveRecord.h"
#include "Sprite.h"

using namespace engine;

namespace {

bool owned(int d) { return SaveRecord::isDefenseOwned(m_saveData.defenseStates[d].ownMark); }

float growth(int d) {
    const int level = std::clamp(m_saveData.defenseStates[d].level, 1, SaveRecord::kMaxLevel);
    return defenseGrowthData[level - 1];
}

void place(Battlefield* battle, const char* frame, Vec2 p, int z) {
    Ptr<Sprite> s = Sprite::createWithFrameName(frame);
    s->setPosition(p);
    battle->addToField(s, z);
}

}  // namespace

void House::placeDefences(Battlefield* battle, House* mainHouse) {
    if (owned(woodWall)) place(battle, "Wood.png", {101, 280}, 0);
    if (owned(fence)) {
        place(battle, "fence0.png", {175, 42}, 1);
        place(battle, "fence1.png", {273, 141}, 1);
    }
    // The thorns only show here; the creatures that strike the house hurt themselves on them.
    if (owned(thorns)) {
        place(battle, "spine0.png", {215, 55}, 1);
        place(battle, "spine1.png", {335, 107}, 1);
    }
    if (owned(ironWall)) place(battle, "Iron.png", {139, 268}, 2);

    for (int d : {woodWall, fence, ironWall}) {
        if (!owned(d) || !mainHouse) continue;
        mainHouse->maxHealth += static_cast<float>(defenseRow(d)[kHealthBonus]) * growth(d) / 100;
        mainHouse->health = mainHouse->maxHealth;
    }

    // The minefield's three mines are battle items, lying a little apart along the ground.
    if (!owned(minefield)) return;
    for (int mx : {435, 495, 565}) {
        const int my = 10 + static_cast<int>(lrand48() % 70);
        const Vec2 at(static_cast<float>(mx), static_cast<float>(my));
        if (Ptr<Prop> mine = Prop::createWithSpriteFrameName("Mine0.png", kDefenceMineKind, at, at))
            battle->addItem(mine, 20 - my / 8);
    }
}
