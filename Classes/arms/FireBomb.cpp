/*
 * Throws the item in an arc and deals its whole effect in one go in explode(); the item then
 * waits, hidden, for 0.8 s before it is removed.
 */
#include "FireBomb.h"

#include <cmath>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "Sound.h"

using namespace engine;

void FireBomb::begin(Vec2 start, Vec2 target) { throwOnArc(start, target, true, 0.65f); }

void FireBomb::explode() {
    triggered = 1;
    Ptr<Prop> keep(this);
    if (Battlefield* game = battle()) {
        const Vec2 at(std::trunc(x()), std::trunc(y()));
        for (int i = 0; i < 20; ++i) {
            // Steps of 18 degrees, so 20 sparks close the circle; spark 5 flies straight up.
            const float a = static_cast<float>(i) * 0.314159f;
            const float rx = static_cast<float>(lrand48() % 50 + 50);
            const float ry = static_cast<float>(lrand48() % 50 + 50);
            Ptr<Sprite> spark = Sprite::createWithFrameName("smallFire0.png");
            spark->setPosition(at);
            spark->run(Sequence({MoveBy(0.4f, {std::cos(a) * rx, std::sin(a) * ry}), RemoveSelf()}));
            // The sparks belong to the field, so hiding the item below does not hide them.
            game->addToField(spark, z());
        }
    }
    hitCreaturesIn(Rect(x() - 60, y() - 60, 120, 120), power(), 1);
    Sound::playEffect(22);
    setVisible(false);
    run(Sequence({Wait(0.8f), Call([this](Node*) { removeProp(); })}));
}
