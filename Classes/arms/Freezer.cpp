/*
 * Drops the item from the top and, in explode(), freezes the creatures once, then leaves the
 * freezer standing as scenery. One duration sets both the ice and the item's stay, while a timer
 * adds a drifting snowflake every second.
 */
#include "Freezer.h"

#include <cmath>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "GameData.h"
#include "MonsterData.h"
#include "Monster.h"
#include "PropData.h"
#include "Sound.h"

using namespace engine;

namespace {
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }
// Tests the first decimal digit of the draw: 0.37 gives 3 and is odd, 0.42 gives 4 and is not.
bool odd(float u) { return static_cast<int>(std::trunc(10 * u)) % 2 == 1; }
}  // namespace

void Freezer::begin(Vec2, Vec2 target) { dropFromTop(target); }

float Freezer::duration() const { return static_cast<float>(propRow(item())[kItemDuration]) * durationFactor(); }

void Freezer::explode() {
    triggered = 1;
    Ptr<Prop> keep(this);
    Sound::playEffect(24);
    const float seconds = duration();
    if (Battlefield* game = battle()) {
        for (const Ptr<Monster>& m : game->monsterSnapshot()) {
            // Creatures still beyond x = 950 at this moment are spared, as the walk is not
            // repeated.
            if (m->x() > 950) continue;
            if (m->alive()) m->freeze(seconds);
            // The piranha is frozen even under water, and so an alive one twice.
            if (m->species == kPiranha && m->state != Dead) m->freeze(seconds);
        }
    }
    setFrameName("Fridge1.png");
    Ptr<Sprite> back = Sprite::createWithFrameName("Fridge2.png");
    back->setPosition(58, 3);
    addChild(back, -1);
    schedule("snowflake", [this](float dt) { snowflake(dt); }, 1.0f);
    createdAt = GameData::getTimeNow();
    // The fade is part of the duration: 6 s means 5 s standing and 1 s fading.
    run(Sequence({Wait(seconds - 1), FadeOut(1), Call([this](Node*) { removeProp(); })}));
}

void Freezer::snowflake(float) {
    const bool oddFlake = odd(unitDraw());
    const float px = std::trunc(100 * unitDraw());
    const float py = std::trunc(120 * unitDraw());
    const float s1 = odd(unitDraw()) ? -1.0f : 1.0f;
    const float s2 = odd(unitDraw()) ? -1.0f : 1.0f;
    const float time = 1.4f + 0.5f * unitDraw();
    // The sign picks the side and the 30 is a minimum, so no flake hangs still.
    const float dx = s1 * (std::trunc(20 * unitDraw()) + 30);
    const float dy = s2 * (std::trunc(20 * unitDraw()) + 30);
    Ptr<Sprite> flake = Sprite::createWithFrameName(oddFlake ? "Fridge3.png" : "Fridge4.png");
    flake->setPosition(px, py);
    flake->run(Sequence({MoveBy(time, {dx, dy}), RemoveSelf()}));
    addChild(flake, 1);
}
