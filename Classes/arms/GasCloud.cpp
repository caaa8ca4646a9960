/*
 * Keeps a cloud of gas on a fixed stretch of ground, whatever start and target it is given. begin
 * sets three pictures swelling and shrinking without end and books the item's removal, while
 * update compares the creatures on the field with the affected list and gasses those not yet in
 * it. That list is what stops a creature from being gassed anew at each update.
 */
#include "GasCloud.h"

#include <algorithm>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "Frame.h"
#include "Monster.h"
#include "Sound.h"

using namespace engine;

namespace {
// The largest draws round up when cast to float, so the result runs from 0 to 1 with 1 included.
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }
}  // namespace

void GasCloud::begin(Vec2, Vec2) {
    Sound::playEffect(27);
    setPosition(600, 50);
    static const float wide[3] = {1.2f, 0.8f, 1.2f};
    static const float narrow[3] = {0.8f, 1.2f, 0.8f};
    for (int i = 0; i < 3; ++i) {
        Ptr<Sprite> cloud = Sprite::createWithFrameName(numberedName("gas", i));
        const float cx = (2 * unitDraw() - 1) * 60;
        const float cy = unitDraw() * 40;
        cloud->setPosition(cx, cy);
        const float first = 2 + unitDraw();
        const float second = 5 + unitDraw();
        cloud->run(Forever(Sequence({ScaleTo(first, wide[i], 1), ScaleTo(second, narrow[i], 1)})));
        addChild(cloud, 0, i);
    }
    triggered = 1;
    run(Sequence({Wait(20), Call([this](Node*) { removeProp(); })}));
}

void GasCloud::update() {
    Battlefield* game = battle();
    if (!game) return;
    for (const Ptr<Monster>& m : game->monsterSnapshot()) {
        if (!m->alive()) continue;
        const auto at = std::find(affected.begin(), affected.end(), m);
        if (at != affected.end()) {
            // Height alone ends a stay here: at y 231 a creature is forgotten and can be gassed
            // again below 230, while at exactly 230 nothing changes.
            if (m->y() > 230) affected.erase(at);
        } else if (m->x() < 900 && m->y() < 230) {
            affected.push_back(m);
            m->gas(this);
        }
    }
}
