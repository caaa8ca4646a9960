/*
 * Runs the frog guard from its fall in a gift box to its endless round of bites. After landing, a
 * timer looks for a flyer; finding one stops the timer and starts the tongue's sequence, which
 * bites at full stretch and restarts the timer once the tongue is back. So there is one prey and
 * one strike at a time, and prey is set only while a strike is under way.
 */
#include "Frog.h"

#include <algorithm>
#include <cmath>

#include "Actions.h"
#include "Battlefield.h"
#include "DefenseData.h"
#include "MonsterData.h"
#include "SaveRecord.h"
#include "Sound.h"
#include "WInsect.h"

using namespace engine;

Ptr<Frog> Frog::create() {
    Ptr<Frog> frog = make<Frog>();
    frog->setFrameName("DailyReward7.png");
    frog->frogInit();
    return frog;
}

void Frog::frogInit() {
    // The box is drawn small; dropDown() restores full scale after the fall from y 700 to 285.
    setScale(0.45f);
    setPosition(185, 700);
    run(Sequence({MoveBy(0.5f, {0, -415}), Call([this](Node*) { dropDown(); })}));
}

void Frog::dropDown() {
    setFrameName("frog_Stay.png");
    setScale(1.0f);
    tongue = Sprite::createWithFrameName("tongue.png");
    // Anchored at its left end, the tongue stretches away from the mouth when scaled.
    tongue->setAnchor({0, 0.5f});
    tongue->setPosition(38, 32);
    tongue->setVisible(false);
    addChild(tongue, 0, kTongueTag);
    schedule("eat", [this](float dt) { eat(dt); }, 0.35f);

    // The gift box bursts open.
    Ptr<Sprite> burst = Sprite::createWithFrameName("explodeBig0.png");
    burst->setPosition(35, 35);
    burst->setScale(0.7f);
    auto frames = FrameList::fromNames({"explodeBig0.png", "explodeBig1.png", "explodeBig2.png", "explodeBig3.png"}, 0.2f);
    burst->run(Sequence({PlayFrames(frames), Call([this](Node* n) { removeSelf(n); })}));
    addChild(burst, 1);
}

void Frog::eat(float) {
    Battlefield* game = battle();
    if (!game || !tongue) return;
    // The first match in the battle's order is taken, not the nearest.
    for (const Ptr<Monster>& m : game->monsterSnapshot()) {
        if (m->species < kMosquito || m->species > kMosquitoBoss || !m->alive() || m->x() >= kReach) continue;
        prey = m;
        Sound::playEffect(2);
        const float dx = m->x() - x();
        // The aim is at half the flyer's height; level with the frog's x, 0.001 stands in for a
        // zero divisor. An offset of 300 across and 300 up gives slope 1 and a rotation of -45.
        const float slope = (m->y() + m->boundingBox().size.height / 2 - y()) / (dx != 0 ? dx : 0.001f);
        const float reach = std::hypot(m->x() - x(), m->y() - y());
        tongue->stopAllActions();
        tongue->setScale(1.0f);
        tongue->setVisible(true);
        tongue->setRotation(-std::atan(slope) * 180 / 3.14159265f);
        // A reach of 300 stretches the 150-long tongue to scale 2.
        tongue->run(Sequence({ScaleTo(0.08f, reach / kTongueLength, 1), Call([this](Node*) { eating(); }),
                              ScaleTo(0.08f, 1), Call([this](Node*) { eatCallBack(); })}));
        setFrameName("frog_Attack.png");
        unschedule("eat");
        return;
    }
}

void Frog::eating() {
    Ptr<Monster> bitten = prey;
    if (!bitten || !bitten->alive()) return;  // it died of something else meanwhile
    auto* flyer = dynamic_cast<WingedInsect*>(bitten.get());
    // A flyer with less than one point of health is killed outright, without going through
    // attacked().
    if (flyer && flyer->health < 1.0f) {
        flyer->showBlood();
        flyer->state = Dead;
        flyer->dead();
        return;
    }
    // Fire 0 lights nothing, and kind -1 is no weapon id, so the damage counts as raw.
    bitten->attacked(bitePower(), 0, -1);
}

void Frog::eatCallBack() {
    prey.reset();
    if (tongue) tongue->setVisible(false);
    setFrameName("frog_Stay.png");
    schedule("eat", [this](float dt) { eat(dt); }, 0.35f);
}

void Frog::removeSelf(Node* node) { node->removeFromParent(); }

float Frog::bitePower() {
    const int upgrade = std::clamp(static_cast<int>(m_saveData.defenseStates[frogGuard].level), 1, SaveRecord::kMaxLevel);
    return static_cast<float>(defense[frogGuard][kDefensePower]) * defenseGrowthData[upgrade - 1];
}

Battlefield* Frog::battle() const { return Battlefield::holding(parent()); }
