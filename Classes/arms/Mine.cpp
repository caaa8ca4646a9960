/*
 * Lies hidden at its start point, shows its arming pictures one by one, and is set off by contact.
 * update only watches for the trigger and books explode; explode works out the blast from the
 * defence's upgrade level and hits the creatures inside it. The triggered flag links the two and
 * lets the mine go off once.
 */
#include "Mine.h"

#include <algorithm>
#include <cmath>

#include "Actions.h"
#include "Battlefield.h"
#include "DefenseData.h"
#include "Frame.h"
#include "Monster.h"
#include "SaveRecord.h"
#include "Sound.h"

using namespace engine;

void Mine::begin(Vec2 start, Vec2) {
    setAnchor({0.5f, 0});
    setPosition(start);
    setVisible(false);
    mineStep = 0;
    auto step = Sequence({Wait(0.15f), Call([this](Node*) { mineState(); })});
    // The pictures change at about 1.65, 1.8 and 1.95 seconds after the mine is laid.
    run(Sequence({Wait(1.5f), Repeat(step, 3)}));
}

void Mine::mineState() {
    setVisible(true);
    if (mineStep > 2) return;
    setFrameName(numberedName("Mine", mineStep));
    ++mineStep;
}

void Mine::update() {
    Battlefield* game = battle();
    // hasMonsters is checked first because front() on an empty list is undefined.
    if (triggered != 0 || !game || !game->hasMonsters()) return;
    // Only the creature nearest the house can set it off.
    const Ptr<Monster> first = game->monsterSnapshot().front();
    const Rect mine = boundingBox();
    const Rect box = first->boundingBox();
    // The creature has to be more than 15 past the mine's right edge, in whole units: with that
    // edge at 460.7 the limit is 445, so a left edge of 444.9 counts and 445.2 does not.
    if (std::trunc(box.minX()) < std::trunc(mine.maxX()) - 15 && box.intersects(mine)) {
        Sound::playEffect(51);
        triggered = 1;
        scheduleOnce("explode", [this](float) { explode(); }, 0.25f);
    }
}

void Mine::explode() {
    Battlefield* game = battle();
    if (!game) return;
    Ptr<Prop> keep(this);
    const int level = std::clamp(static_cast<int>(m_saveData.defenseStates[minefield].level), 1, SaveRecord::kMaxLevel);
    const float f = defenseGrowthData[level - 1];
    // Taken once before the loop, so changing the picture below cannot shift the blast between
    // creatures.
    const Rect mine = boundingBox();
    // The upgrade factor widens the blast as well as raising the damage: at 1.2 it is 480 wide and
    // 360 high, still centred on the mine.
    const Rect blast(mine.midX() - 200 * f, mine.midY() - 150 * f, 400 * f, 300 * f);
    const float damage = static_cast<float>(defense[minefield][kDefensePower]) * f;
    for (const Ptr<Monster>& m : game->monsterSnapshot()) {
        if (m->state == Dead || !m->boundingBox().intersects(blast)) continue;
        m->attacked(damage, 0, -1);
        setFrameName("Mine0.png");
        // Each creature caught shows its own explosion; the first one over takes the mine away.
        Ptr<Sprite> boom = Sprite::create();
        boom->setScale(0.7f);
        boom->run(Sequence({PlayFrames(FrameList::numbered("explodeBig", {0, 1, 2, 3}, 0.2f)),
                            Call([this](Node*) { removeProp(); })}));
        addChild(boom);
        Sound::playEffect(21);
    }
}
